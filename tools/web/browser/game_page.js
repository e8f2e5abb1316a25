// The game's page as the web checks drive it: where its buttons are on a 1280x720 screen, opening it,
// getting past the content warning to the start menu, and following the game by what the page
// reports each frame (src/app/web/browser_report.cpp).
'use strict';

const pictures = require('./pictures.js');
const { waitInPage } = require('./chromium.js');

// Where the buttons are (content/scenes/scene_menu_awal.json and Scene_fps_fix.json), in page pixels
// from the top left.
const at = {
  newGame: { x: 640, y: 240 },
  continueLabel: { x0: 540, y0: 320, x1: 740, y1: 360 },
  // "Try another game", which opens the maker's page of games.
  otherGames: { x: 640, y: 540 },
  // The content warning's red Continue button and its language button.
  warningContinue: { x0: 820, y0: 570, x1: 1140, y1: 645 },
  warningLanguage: { x: 300, y: 607 },
  // The night's on-screen controls: the stick's middle (it reaches 130 pixels out), a point of the
  // look field (the right half of the screen), the pause button, and the pause panel's Resume.
  stick: { x: 190, y: 530 },
  lookField: { x: 900, y: 420 },
  pause: { x: 1210, y: 70 },
  resume: { x: 430, y: 130 },
  // The lead-on button under an ending's panel.
  leadOn: { x: 640, y: 532 },
};

const printed = (page) => page.evaluate(() => window.velmora.lines.join('\n'));

// The program's end (exit()) reaches the page as an ExitStatus; anything else is worth a line.
function reportPageError(error) {
  if (!/ExitStatus/.test(error.message)) console.log('web: page error: ' + error.message);
}

// Opens the page in a new tab of `context` (a browser or one of its contexts); `touch: false` gives
// that tab a desktop's screen, with no touch; `beforeLoad` runs in the tab before the page's scripts.
async function openPage(context, url, { touch = true, beforeLoad = null } = {}) {
  const page = await context.newPage();
  page.on('pageerror', reportPageError);
  if (!touch) await page.setViewport({ width: 1280, height: 720, hasTouch: false });
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  return page;
}

// A finger's tap, or with `mouse` a click.
function pressOn(page, { mouse = false } = {}) {
  return mouse ? (x, y) => page.mouse.click(x, y) : (x, y) => page.touchscreen.tap(x, y);
}

// The start menu is up once its New Game label is drawn where the scene has it. A new profile's
// first menu opens with the content warning over it, whose red Continue button `press` presses.
async function waitForMenu(page, press = pressOn(page)) {
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    const shot = await pictures.fromPng(await page.screenshot({ type: 'png' }));
    if (shot.count(430, 195, 850, 285, pictures.bright) > (420 * 90) / 50) return shot;
    const { x0, y0, x1, y1 } = at.warningContinue;
    if (shot.count(x0, y0, x1, y1, pictures.titleRed) > ((x1 - x0) * (y1 - y0)) / 2)
      await press((x0 + x1) / 2, (y0 + y1) / 2);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  throw new Error('the start menu did not show within 60 s; the page printed:\n' + (await printed(page)));
}

// New Game pressed in the start menu, then the lift ride waited out: the nurse can walk.
async function startFirstNight(page, press) {
  await press(at.newGame.x, at.newGame.y);
  await waitInPage(page, () => window.velmora.lines.some((line) => line.includes('skenario:0')), 60,
    'the night did not start after New Game was pressed');
  // The ride takes 13.25 s of the night.
  await waitInPage(page, () => {
    const frame = window.velmora.frame;
    return frame && frame.scene === 'Scene_fps_fix' && frame.time > 14.5;
  }, 120, 'the lift ride did not end');
}

// Several fingers on the screen at once, as real touch events of the browser. Chromium takes each
// touch start or move with every finger down (the others stay as they were), and a touch end with
// the finger lifted; puppeteer's own touch handles send only the finger that moves, which leaves
// the browser's list of touches wrong once two are down.
function fingers(page) {
  const down = new Map();
  let session = null;
  let nextId = 1;
  const send = async (type, touchPoints) => {
    session = session || (await page.createCDPSession());
    await session.send('Input.dispatchTouchEvent', { type, touchPoints });
  };
  const point = (id, x, y) => ({ id, x: Math.round(x), y: Math.round(y), radiusX: 1, radiusY: 1, force: 1 });
  return {
    // Puts a finger down at (x, y); resolves to its id.
    async press(x, y) {
      const id = nextId++;
      down.set(id, point(id, x, y));
      await send('touchStart', [...down.values()]);
      return id;
    },
    async move(id, x, y) {
      down.set(id, point(id, x, y));
      await send('touchMove', [...down.values()]);
    },
    async lift(id) {
      const lifted = down.get(id);
      down.delete(id);
      await send('touchEnd', [lifted]);
    },
  };
}

// The frames the page has reported since the one numbered `after`.
const framesSince = (page, after) =>
  page.evaluate((first) => window.velmora.frames.filter((frame) => frame.frame > first), after);
const latestFrame = (page) => page.evaluate(() => window.velmora.frame);

// How far the nurse went and turned from one frame to another (metres on the floor, degrees).
function moved(from, to) {
  return Math.hypot(to.nurse.x - from.nurse.x, to.nurse.z - from.nurse.z);
}
function turned(from, to) {
  const degrees = to.nurse.yaw - from.nurse.yaw;
  return Math.abs(((degrees + 540) % 360) - 180);
}

// Waits for `frames` more frames of the game.
async function waitFrames(page, frames, seconds = 30) {
  const now = (await latestFrame(page)).frame;
  await waitInPage(page, (until) => window.velmora.frame.frame >= until, seconds,
    `the game did not play ${frames} more frames`, now + frames);
}

// Waits for `seconds` more of the night's time (the game's frame rate varies in the software renderer).
async function waitGameSeconds(page, seconds, wallSeconds = 60) {
  const now = (await latestFrame(page)).time;
  await waitInPage(page, (until) => window.velmora.frame.time >= until, wallSeconds,
    `the night did not go on for ${seconds} s`, now + seconds);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = {
  at, printed, reportPageError, openPage, pressOn, waitForMenu, startFirstNight, fingers, framesSince, latestFrame,
  moved, turned, waitFrames, waitGameSeconds, pause,
};
