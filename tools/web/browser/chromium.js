// Debian's Chromium, headless, driven with puppeteer-core, and the game's page served from build-web/
// on this machine by tools/web/serve.py: what the web checks, the screenshot test and the
// measurements share.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..', '..');

// Serves `dir` on a free local port; resolves to { url, stop }.
function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--port', '0', '--dir', dir, '--quiet'],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    // The server goes with this process, however it ends.
    process.on('exit', () => server.kill());
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const line = out.split('\n')[0];
      if (out.includes('\n')) resolve({ url: line.trim(), stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('the web server stopped (' + code + ')')));
  });
}

// Headless Chromium with WebGL 2 on its software renderer (SwiftShader), a fresh profile, and none
// of the browser's own calls home (the network here is closed). Options: `touch`, a touch screen;
// `soundNeedsGesture`, the sound held until the player touches or clicks the page, as a phone's
// browser holds it (otherwise a page may play at once); `profile`, a profile folder to keep (reused
// by the next launch given it) instead of a fresh one removed on close.
async function launch({ width = 1280, height = 720, touch = false, soundNeedsGesture = false, profile = null } = {}) {
  const ownProfile = !profile;
  if (ownProfile) profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const args = [
    '--headless=new',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    // No name but this machine's resolves: a link the game opens makes its tab and goes nowhere.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--disable-default-apps',
    `--autoplay-policy=${soundNeedsGesture ? 'document-user-activation-required' : 'no-user-gesture-required'}`,
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    `--window-size=${width},${height}`,
    `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args,
    defaultViewport: { width, height, hasTouch: touch, isMobile: false },
    userDataDir: profile,
  });
  const close = async () => {
    await browser.close();
    if (ownProfile) fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}

// Waits for `test` (run in the page) to be true, polling; throws after `seconds` with `what`.
async function waitInPage(page, test, seconds, what, arg) {
  try {
    await page.waitForFunction(test, { timeout: seconds * 1000, polling: 200 }, arg);
  } catch (error) {
    const lines = await page.evaluate(() => (window.velmora ? window.velmora.lines.slice(-30) : [])).catch(() => []);
    throw new Error(what + ' (after ' + seconds + ' s); the page printed last:\n' + lines.join('\n'));
  }
}

// Reads `expression` in the page without counting as the player's gesture. Puppeteer's evaluate
// runs as one, and after a gesture a browser lets the page's sound play: a check of the sound
// before the first touch reads the page through this.
async function peek(page, expression) {
  const session = await page.createCDPSession();
  try {
    const { result, exceptionDetails } = await session.send('Runtime.evaluate',
      { expression, returnByValue: true, userGesture: false });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  } finally {
    await session.detach();
  }
}

// Waits for `expression` to be true, reading it with peek; throws after `seconds` with `what`.
async function waitPeeking(page, expression, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await peek(page, expression))) {
    if (Date.now() > deadline) throw new Error(`${what} (after ${seconds} s)`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

module.exports = { root, serve, launch, waitInPage, peek, waitPeeking };
