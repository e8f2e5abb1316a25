// The page played as on a phone, with real touch events (several fingers at once) in a browser that
// holds the sound until the first touch, as a phone's does:
//   - the sound waits for the first touch, which lets it play;
//   - a touch on New Game starts the first night;
//   - one finger walks on the stick while another turns on the look field, in the same frames;
//   - a button tapped while the stick is held answers (the pause button: the night pauses);
//   - hiding the page (another tab brought to the front) holds the sound and the game, and the night
//     is paused when the page shows again.
// What is checked is the game's state as the page reports it each frame, not the page's elements.
'use strict';

const { launch, waitInPage, peek, waitPeeking } = require('./chromium.js');
const {
  at, openPage, waitForMenu, startFirstNight, fingers, framesSince, latestFrame, moved, turned, waitFrames, pause,
} = require('./game_page.js');

const allAre = (states, state) => states.length > 0 && states.every((each) => each === state);

async function run({ check, url }) {
  const { browser, close } = await launch({ touch: true, soundNeedsGesture: true });
  let page = null;
  try {
    await check('the sound waits for the first touch, which lets it play', async () => {
      page = await openPage(browser, url);
      // The sound is made just after the first frame. Until the first touch the page is only read
      // with peek, which is no gesture.
      await waitPeeking(page, 'window.velmora !== undefined && window.velmora.audioStates().length > 0', 60,
        'the game made no sound');
      await pause(1000);
      const before = await peek(page, 'window.velmora.audioStates()');
      if (!allAre(before, 'suspended')) throw new Error('before any touch the sound is ' + before.join(', '));
      // The first touch is the content warning's Continue.
      await waitForMenu(page);
      await waitInPage(page, () => window.velmora.audioStates().every((state) => state === 'running'), 10,
        'the first touch did not let the sound play');
      return `${before.join(', ')} before, running after`;
    });

    await check('a touch on New Game starts the first night', async () => {
      if (!page) throw new Error('no start menu to touch');
      await startFirstNight(page, (x, y) => page.touchscreen.tap(x, y));
    });

    await check('one finger walks on the stick while another turns on the look field, in the same frames', async () => {
      const start = await latestFrame(page);
      if (!start.nurse) throw new Error('the page reports no nurse');
      // She stands a step from the reception counter: she walks backwards, into the lobby, while
      // the look finger (down first, on the right of the look field) turns her left a little every
      // frame.
      const hand = fingers(page);
      const lookFrom = { x: at.lookField.x + 100, y: at.lookField.y - 100 };
      const looking = await hand.press(lookFrom.x, lookFrom.y);
      const walking = await hand.press(at.stick.x, at.stick.y);
      await hand.move(walking, at.stick.x - 10, at.stick.y + 100);
      for (let step = 1; step <= 12; step++) {
        await hand.move(looking, lookFrom.x - 25 * step, lookFrom.y);
        await waitFrames(page, 1);
      }
      await hand.lift(looking);
      await hand.lift(walking);
      await waitFrames(page, 3);
      const frames = [start, ...(await framesSince(page, start.frame))];
      let both = 0;
      for (let i = 1; i < frames.length; i++) {
        if (moved(frames[i - 1], frames[i]) > 1e-4 && turned(frames[i - 1], frames[i]) > 0.01) both++;
      }
      const last = frames[frames.length - 1];
      const went = moved(start, last), turn = turned(start, last);
      const note = `${went.toFixed(2)} m walked, ${turn.toFixed(0)}° turned, both in ${both} frames`;
      if (went < 0.3 || turn < 10 || both < 4) throw new Error(note);
      const stopped = await latestFrame(page);
      await waitFrames(page, 5);
      if (moved(stopped, await latestFrame(page)) > 1e-3) throw new Error('she walks on with no finger on the stick');
      return note;
    });

    await check('a button tapped while the stick is held answers', async () => {
      const hand = fingers(page);
      // Forwards, where the last check came from.
      const walking = await hand.press(at.stick.x, at.stick.y);
      await hand.move(walking, at.stick.x, at.stick.y - 100);
      await waitFrames(page, 5);
      const beforeTap = await latestFrame(page);
      if (beforeTap.paused) throw new Error('the night was paused before the tap');
      const tapping = await hand.press(at.pause.x, at.pause.y);
      await hand.lift(tapping);
      await waitInPage(page, () => window.velmora.frame.paused, 10, 'the pause button did not pause the night');
      const paused = await latestFrame(page);
      if (moved(beforeTap, paused) < 1e-3) throw new Error('she did not walk while the stick was held');
      await waitFrames(page, 10);
      const later = await latestFrame(page);
      await hand.lift(walking);
      if (moved(paused, later) > 1e-3 || later.timeScale !== 0)
        throw new Error('the night went on while paused');
      await page.touchscreen.tap(at.resume.x, at.resume.y);
      await waitInPage(page, () => !window.velmora.frame.paused, 10, 'Resume did not resume the night');
      return `she walked ${moved(beforeTap, paused).toFixed(2)} m, then the night paused with the stick still held`;
    });

    await check('hiding the page holds the game and its sound, and the night is paused when it shows again', async () => {
      const shown = await latestFrame(page);
      if (shown.paused) throw new Error('the night was paused before the page was hidden');
      const other = await browser.newPage();
      await other.bringToFront();
      await waitInPage(page, () => document.visibilityState === 'hidden', 10, 'the page did not hide');
      await waitInPage(page, () => window.velmora.audioStates().every((state) => state === 'suspended'), 10,
        'the sound went on playing while the page was hidden');
      const hidden = await latestFrame(page);
      await pause(1500);
      if ((await latestFrame(page)).frame !== hidden.frame) throw new Error('the game played on while the page was hidden');
      await page.bringToFront();
      await other.close();
      await waitInPage(page, () => window.velmora.frame.paused, 10, 'the night was not paused when the page showed again');
      await waitInPage(page, () => window.velmora.audioStates().every((state) => state === 'running'), 10,
        'the sound did not come back');
      const back = await latestFrame(page);
      await waitFrames(page, 10);
      if ((await latestFrame(page)).time !== back.time) throw new Error('the night went on after the page showed again');
    });
  } finally {
    await close();
  }
}

module.exports = { run };
