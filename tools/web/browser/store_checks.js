// The stored keys when the browser is killed while it copies them into IndexedDB: the autopilot plays
// the first night (which changes the keys again and again), the browser process is killed (SIGKILL,
// as the system ends a phone's browser) at a chosen moment of a copy, and the browser opened again on
// the same profile reloads the page. Its stored keys must be whole and be the text of the last copy
// that could have finished, or a later one: the old keys or the new ones, never part of them and
// never older ones.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, waitInPage } = require('./chromium.js');
const { openPage } = require('./game_page.js');

// The moments killed at. The page's script is stopped there (a `debugger` statement the test puts
// into the browser's IndexedDB calls), its record of its copies read, and the browser killed with
// nothing more written.
//   `at`: 'written', one of the copy's writes issued and its transaction not yet committed;
//   'committed', the transaction committed and the page not yet told.
//   `afterCopies`: the first copy begun after this many finished (the night's opening writes come
//   in a burst within its first seconds, copied in three or four).
//   `atLeast`: what the restored keys must hold at least, the last finished copy's ask
//   (copiedFrom) or the committed one's (copyingFrom).
const MOMENTS = [
  { at: 'written', afterCopies: 1, atLeast: 'copiedFrom', what: 'with a copy half written' },
  { at: 'committed', afterCopies: 1, atLeast: 'copyingFrom', what: 'just after a copy was committed' },
  { at: 'written', afterCopies: 3, atLeast: 'copiedFrom', what: 'with a later copy half written' },
];

// Run in the tab before the page: stops the script at `moment` of a copy (a read-write transaction
// of the page's), once `afterCopies` copies have finished.
function stopInCopies(moment) {
  const stop = (transaction, at) => {
    if (transaction.mode === 'readwrite' && at === moment.at && window.velmora &&
        window.velmora.storeWrites >= moment.afterCopies) {
      debugger; // eslint-disable-line no-debugger
    }
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    stop(this.transaction, 'written');
    return request;
  };
  const complete = Object.getOwnPropertyDescriptor(IDBTransaction.prototype, 'oncomplete');
  Object.defineProperty(IDBTransaction.prototype, 'oncomplete', {
    configurable: true,
    get: complete.get,
    set(handler) {
      complete.set.call(this, handler && function (event) {
        stop(this, 'committed');
        return handler.call(this, event);
      });
    },
  });
}

// Resolves to the page's record of its copies once its script has stopped in one.
async function recordWhenStopped(page, seconds) {
  const session = await page.createCDPSession();
  const paused = new Promise((resolve) => session.once('Debugger.paused', resolve));
  await session.send('Debugger.enable');
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`the page began no such copy within ${seconds} s`)), seconds * 1000);
  });
  const { callFrames } = await Promise.race([paused, late]);
  clearTimeout(timer);
  const { result } = await session.send('Debugger.evaluateOnCallFrame', {
    callFrameId: callFrames[0].callFrameId,
    expression: '({ asked: velmora.storeAsked, texts: velmora.storeTexts, ' +
      'copiedFrom: velmora.storeCopiedFrom, copyingFrom: velmora.storeCopyingFrom })',
    returnByValue: true,
  });
  return result.value;
}

async function killRound(url, moment) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-kept-profile-'));
  try {
    const first = await launch({ profile });
    let record;
    try {
      const page = await openPage(first.browser, url + '?autoplay=0&speed=10',
        { beforeLoad: `(${stopInCopies})(${JSON.stringify(moment)})` });
      record = await recordWhenStopped(page, 120);
    } finally {
      const browserProcess = first.browser.process();
      const gone = new Promise((resolve) => browserProcess.once('exit', resolve));
      browserProcess.kill('SIGKILL');
      await gone;
    }

    const again = await launch({ profile });
    try {
      const page = await openPage(again.browser, url);
      await waitInPage(page, () => window.velmora.firstFrameAt !== null, 60, 'the reloaded page drew no frame');
      const restored = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/profile/prefs.json')));
      try {
        JSON.parse(restored);
      } catch (error) {
        throw new Error(`killed ${moment.what}, the stored keys are not whole: ${error.message}\n${restored}`);
      }
      // The ask (1 for the first) of each text the page kept that is the restored one.
      const first = record.asked - record.texts.length + 1;
      const matching = record.texts.map((text, i) => (text === restored ? first + i : 0)).filter((asked) => asked > 0);
      const least = record[moment.atLeast];
      if (!matching.some((asked) => asked >= least))
        throw new Error(matching.length
          ? `killed ${moment.what}, the stored keys went back to change ${Math.max(...matching)}; change ${least} or later was due`
          : `killed ${moment.what}, the stored keys are none the page wrote:\n${restored}`);
      return `${moment.what}: change ${Math.max(...matching)} of ${record.asked} kept`;
    } finally {
      await again.close();
    }
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function run({ check, url }) {
  await check('the browser killed while it copies the stored keys leaves the old keys or the new ones', async () => {
    const notes = [];
    for (const moment of MOMENTS) notes.push(await killRound(url, moment));
    return notes.join('; ');
  });
}

module.exports = { run };
