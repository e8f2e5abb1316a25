// The browser build's checks, in headless Chromium (node checks.js SITE_DIR [DESKTOP_LOBBY_PNG]):
//   0. the first download is under 15 MB compressed;
//   1. a link of the start menu opens in a new tab that has no way back into the game;
//   2. the autopilot's first night, played in the page, reaches "Ending 1/9";
//   3. a reload shows Continue: the stored progress survived in IndexedDB;
//   4. the lobby after the lift ride is drawn as the window tests want it, and, given the desktop's
//      picture of the same moment, close to it;
//   5. the ward's content that came after the start menu is read and drawn in the night
//      (late_content_checks.js);
//   6. in a desktop browser the keyboard, the mouse and a gamepad play her (desktop_checks.js);
//   7. on a phone, the first touch lets the sound play, several fingers at once, and the hidden page
//      holding the night and its sound (phone_checks.js);
//   8. the browser killed while it copies the stored keys leaves them whole (store_checks.js).
// Each check prints one line; the last line is the plain count of passed and failed checks.
'use strict';

const fs = require('fs');
const { serve, launch, waitInPage } = require('./chromium.js');
const pictures = require('./pictures.js');
const { at, printed, reportPageError, openPage, waitForMenu } = require('./game_page.js');
const phoneChecks = require('./phone_checks.js');
const desktopChecks = require('./desktop_checks.js');
const storeChecks = require('./store_checks.js');
const lateContentChecks = require('./late_content_checks.js');

const site = process.argv[2] || 'build-web';
const desktopLobby = process.argv[3];
// The page's lobby, kept for a person to look at.
const lobbyFile = require('path').join(require('os').tmpdir(), 'velmora-web-lobby.png');

let passed = 0, failed = 0;
async function check(name, body) {
  const started = Date.now();
  try {
    const note = await body();
    passed++;
    console.log(`web: ${name}: ok (${((Date.now() - started) / 1000).toFixed(1)} s)${note ? '; ' + note : ''}`);
  } catch (error) {
    failed++;
    console.log(`web: ${name}: FAILED: ${error.message}`);
  }
}

async function main() {
  const server = await serve(site);
  const { browser, close } = await launch({ touch: true });
  try {
    await check('the first download is under 15 MB compressed', async () => {
      const { first_download_compressed: bytes } = JSON.parse(fs.readFileSync(require('path').join(site, 'site.json')));
      if (!(bytes > 0 && bytes < 15e6)) throw new Error(`it is ${(bytes / 1e6).toFixed(1)} MB`);
      return `${(bytes / 1e6).toFixed(1)} MB`;
    });

    await check('a link of the start menu opens in a new tab, cut off from the game', async () => {
      const page = await openPage(browser, server.url);
      await waitForMenu(page);
      const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
      await page.touchscreen.tap(at.otherGames.x, at.otherGames.y);
      const target = await Promise.race([opened, new Promise((resolve) => setTimeout(() => resolve(null), 10000))]);
      if (!target) throw new Error('no tab opened within 10 s of the tap');
      const url = target.url();
      if (!url.startsWith('https://')) throw new Error('the tab opened ' + url);
      const session = await browser.target().createCDPSession();
      const { targetInfo } = await session.send('Target.getTargetInfo', { targetId: target._targetId });
      await session.detach();
      if (targetInfo.canAccessOpener) throw new Error('the new tab can reach back into the game\'s page');
      const tab = await target.page().catch(() => null);
      if (tab) await tab.close();
      await page.close();
      return url;
    });

    let autopilotPage = null;
    await check('the autopilot\'s first night plays in the page to "Ending 1/9"', async () => {
      // A fresh profile for the night: the tap above stored nothing that matters, but start clean.
      const context = await browser.createBrowserContext();
      autopilotPage = await context.newPage();
      autopilotPage.on('pageerror', reportPageError);
      await autopilotPage.goto(server.url + '?autoplay=0&speed=10');
      await waitInPage(autopilotPage, () => window.velmora.exited !== null, 900,
        'the autopilot\'s night did not end');
      const lines = await printed(autopilotPage);
      const exited = await autopilotPage.evaluate(() => window.velmora.exited);
      if (exited !== 0 || !/^night 0 ends: Ending 1\/9/m.test(lines))
        throw new Error('the night ended with ' + exited + ' and not at "Ending 1/9":\n' + lines.split('\n').slice(-20).join('\n'));
      await waitInPage(autopilotPage, () => !window.velmora.storeBusy && window.velmora.storeWrites > 0, 30,
        'the progress was not copied into IndexedDB');
      return lines.split('\n').filter((line) => / ends: /.test(line)).pop();
    });

    await check('after a reload the start menu offers Continue', async () => {
      if (!autopilotPage) throw new Error('no page of the autopilot\'s night to reload');
      await autopilotPage.goto(server.url);
      const menu = await waitForMenu(autopilotPage);
      const stored = await autopilotPage.evaluate(() =>
        new TextDecoder().decode(Module.FS.readFile('/profile/prefs.json')));
      if (!/"id_skenario":\s*1\b/.test(stored)) throw new Error('the stored keys after the reload:\n' + stored);
      const { x0, y0, x1, y1 } = at.continueLabel;
      if (menu.count(x0, y0, x1, y1, pictures.bright) < ((x1 - x0) * (y1 - y0)) / 40)
        throw new Error('the Continue label is not drawn as a button that can be pressed');
      await autopilotPage.browserContext().close();
    });

    await check('the lobby after the lift ride is drawn as on the desktop', async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url + '?autoplay=0&screenshot=1&at=26');
      await waitInPage(page, () => window.velmora.exited !== null, 600, 'no picture of the lobby was taken');
      const png = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile('/screenshot.png'))));
      fs.writeFileSync(lobbyFile, png);
      await context.close();
      const lobby = await pictures.fromPng(png);
      const problems = pictures.lobbyProblems(lobby);
      let note = 'kept as ' + lobbyFile;
      if (desktopLobby) {
        const difference = pictures.meanBlockDifference(lobby, await pictures.fromPng(fs.readFileSync(desktopLobby)));
        note += `; ${difference.toFixed(1)} levels from the desktop's picture on average`;
        if (difference > pictures.desktopTolerance)
          problems.push(`it differs from the desktop's picture by ${difference.toFixed(1)} levels on average (at most ${pictures.desktopTolerance})`);
      }
      if (problems.length) throw new Error(problems.join('; '));
      return note;
    });

    await lateContentChecks.run({ check, browser, url: server.url });
    await desktopChecks.run({ check, browser, url: server.url });
  } finally {
    await close();
  }
  try {
    await phoneChecks.run({ check, url: server.url });
    await storeChecks.run({ check, url: server.url });
  } finally {
    server.stop();
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
