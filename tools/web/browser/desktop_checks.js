// The page played as in a desktop browser, with the real keyboard and mouse (no touch screen):
//   - the content warning and New Game answer clicks, and W held walks the nurse, who stops when it
//     is let go;
//   - a click on the view takes the mouse for looking (pointer lock), and moving it turns her;
//   - a gamepad plugged in during the night: its left stick walks her, its right stick turns her and
//     its Start button pauses the night and resumes it.
// Headless Chromium has no gamepads of its own: the tab gets one standard gamepad through the
// browser's Gamepad API (navigator.getGamepads and the gamepadconnected event), which the test moves
// as a hand would and the game reads as it reads any browser's pads.
// What is checked is the game's state as the page reports it each frame.
'use strict';

const { waitInPage } = require('./chromium.js');
const {
  openPage, pressOn, waitForMenu, startFirstNight, latestFrame, moved, turned, waitFrames, waitGameSeconds, pause,
} = require('./game_page.js');

// A standard gamepad (the W3C layout: axes 0-1 the left stick, 2-3 the right; button 9 Start) that
// the browser shows once it is plugged in (window.testPad.plug()).
function installTestPad() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  let plugged = false;
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value: () => (plugged ? [pad, null, null, null] : [null, null, null, null]),
  });
  window.testPad = {
    plug() {
      plugged = true;
      pad.timestamp = performance.now();
      const event = new Event('gamepadconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    set(axes, pressed = []) {
      axes.forEach((value, i) => { pad.axes[i] = value; });
      pad.buttons.forEach((button, i) => {
        button.pressed = button.touched = pressed.includes(i);
        button.value = button.pressed ? 1 : 0;
      });
      pad.timestamp = performance.now();
    },
  };
}
const START = 9;
const setPad = (page, axes, pressed) => page.evaluate((a, p) => window.testPad.set(a, p), axes, pressed);
// A stick pushed to `axes` from the middle, or let go back to it, over a few frames as a thumb moves it.
async function tiltPad(page, axes, { back = false } = {}) {
  for (const share of [0.25, 0.5, 0.75, 1]) {
    await setPad(page, axes.map((value) => value * (back ? 1 - share : share)));
    await waitFrames(page, 1);
  }
}

async function run({ check, browser, url }) {
  const context = await browser.createBrowserContext();
  let page = null;
  try {
    await check('in a desktop browser W walks the nurse, after clicks on the warning and New Game', async () => {
      page = await openPage(context, url, { touch: false, beforeLoad: installTestPad });
      const click = pressOn(page, { mouse: true });
      await waitForMenu(page, click);
      await startFirstNight(page, click);
      const standing = await latestFrame(page);
      await page.keyboard.down('w');
      await pause(1500);
      await page.keyboard.up('w');
      await waitFrames(page, 3);
      const walked = await latestFrame(page);
      await waitFrames(page, 5);
      const after = await latestFrame(page);
      const went = moved(standing, walked);
      if (went < 0.3) throw new Error(`W held for 1.5 s walked her ${went.toFixed(2)} m`);
      if (moved(walked, after) > 1e-3) throw new Error('she walked on after W was let go');
      return `${went.toFixed(2)} m in 1.5 s`;
    });

    await check('in a desktop browser a click on the view holds the mouse, and moving it turns her', async () => {
      if (!page) throw new Error('no night to look around in');
      await page.mouse.click(640, 360);
      await waitInPage(page, () => document.pointerLockElement !== null, 10, 'the click did not hold the mouse');
      const before = await latestFrame(page);
      for (let step = 1; step <= 10; step++) {
        await page.mouse.move(640 + 30 * step, 360);
        await pause(50);
      }
      await waitFrames(page, 3);
      const turn = turned(before, await latestFrame(page));
      if (turn < 10) throw new Error(`300 pixels of mouse turned her ${turn.toFixed(1)}°`);
      return `${turn.toFixed(0)}° for 300 pixels`;
    });

    await check('in a desktop browser a gamepad walks her, turns her, and pauses and resumes the night', async () => {
      if (!page) throw new Error('no night to play with the gamepad');
      await page.evaluate(() => window.testPad.plug());
      // Each stick held for a second or two of the night's time: the software renderer's frame rate varies.
      const standing = await latestFrame(page);
      await tiltPad(page, [0, -1, 0, 0]);
      await waitGameSeconds(page, 1);
      await tiltPad(page, [0, -1, 0, 0], { back: true });
      await waitFrames(page, 3);
      const walked = await latestFrame(page);
      const went = moved(standing, walked);
      if (went < 0.3) throw new Error(`the left stick held up walked her ${went.toFixed(2)} m${walked.paused ? ' (the night is paused)' : ''}`);
      await waitFrames(page, 5);
      if (moved(walked, await latestFrame(page)) > 1e-3) throw new Error('she walked on after the stick was let go');

      await tiltPad(page, [0, 0, 1, 0]);
      await waitGameSeconds(page, 2);
      await tiltPad(page, [0, 0, 1, 0], { back: true });
      await waitFrames(page, 3);
      const turn = turned(walked, await latestFrame(page));
      if (turn < 10) throw new Error(`the right stick held to the right turned her ${turn.toFixed(1)}°`);

      for (const [paused, what] of [[true, 'pause'], [false, 'resume']]) {
        await setPad(page, [0, 0, 0, 0], [START]);
        await waitFrames(page, 2);
        await setPad(page, [0, 0, 0, 0]);
        await waitInPage(page, (want) => window.velmora.frame.paused === want, 10,
          `Start did not ${what} the night`, paused);
        // A hand takes a moment before the next press; the pause panel opens meanwhile.
        await waitFrames(page, 10);
      }
      return `${went.toFixed(2)} m walked, ${turn.toFixed(0)}° turned, Start paused and resumed`;
    });
  } finally {
    await context.close();
  }
}

module.exports = { run };
