// The ward drawn whole when its content came after the start menu. The page starts the game with the
// first download and fetches the rest while the menu shows, but the menu's own view of the corridor
// already asks for some of the ward's textures, models and baked light, which are not there yet.
// Once the rest has come, the night must read them and be drawn with them, not keep drawing the ward
// plain and lit by its real-time lights alone.
//
// A player's session with the rest of the content held back by the test until the start menu is up:
// of the files the game said it could not read by then, the night reads the baked light's layout
// and what it draws by the end of the lift ride again, and reports nothing missing.
'use strict';

const { waitInPage } = require('./chromium.js');
const { at, openPage, printed, waitForMenu } = require('./game_page.js');

// The files named in what the game prints for content it cannot read.
const MISSING = [
  /cannot read the texture (\S+) \(/,
  /cannot read the lightmap (\S+) \(/,
  /the model (\S+) cannot/,
  /^velmora: no (\S+), the ward is lit/,
];
function missingFiles(lines) {
  const files = [];
  for (const line of lines) {
    for (const pattern of MISSING) {
      const found = pattern.exec(line);
      if (found) files.push(found[1]);
    }
  }
  return files;
}

async function run({ check, browser, url }) {
  await check('the ward is drawn whole when its content comes after the start menu', async () => {
    const context = await browser.createBrowserContext();
    try {
      const page = await openPage(context, 'about:blank');
      let menuUp;
      const release = new Promise((resolve) => { menuUp = resolve; });
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (new URL(request.url()).pathname.endsWith('/content-rest.data')) release.then(() => request.continue());
        else request.continue();
      });
      await page.goto(url);
      await waitForMenu(page);

      const beforeLines = (await printed(page)).split('\n');
      const missedAtMenu = missingFiles(beforeLines);
      // From here on, the files the game opens.
      await page.evaluate(() => {
        window.openedFiles = [];
        const open = Module.FS.open;
        Module.FS.open = function (path, ...rest) {
          window.openedFiles.push(String(path));
          return open.call(this, path, ...rest);
        };
      });
      menuUp();
      await waitInPage(page, () => window.velmora.restReady, 60, 'the rest of the content did not come');
      await page.touchscreen.tap(at.newGame.x, at.newGame.y);
      await waitInPage(page, () => {
        const frame = window.velmora.frame;
        return frame && frame.scene === 'Scene_fps_fix' && frame.time > 13.5;
      }, 120, 'the lift ride did not end after New Game was tapped');

      // The night reads what it draws: the baked light's layout at once, a texture or a model when
      // something that wears it comes into view.
      const opened = new Set(await page.evaluate(() => window.openedFiles));
      const missed = [...new Set(missedAtMenu)];
      const readAgain = missed.filter((file) => opened.has(file));
      const layout = missed.find((file) => file.endsWith('/lightmaps/layout.json'));
      const missedInNight = missingFiles((await printed(page)).split('\n').slice(beforeLines.length));
      const problems = [];
      if (layout && !opened.has(layout)) problems.push('the baked light\'s layout was not read again once the content had come');
      if (missed.length && readAgain.length < 2) problems.push(`of ${missed.length} files missing at the menu the night read ${readAgain.length} again`);
      if (missedInNight.length) problems.push('missing in the night: ' + missedInNight.join(', '));
      if (problems.length) throw new Error(problems.join('; '));
      return missed.length
        ? `${missed.length} files missing at the menu, ${readAgain.length} of them read in the night by the end of the ride`
        : 'the start menu drew nothing of the rest of the content';
    } finally {
      await context.close();
    }
  });
}

module.exports = { run };
