// The browser build's figures in headless Chromium with WebGL 2 on SwiftShader at 1280x720
// (node measure.js SITE_DIR [RUNS]):
//   - the start: from opening the page to the splash's first frame, over RUNS fresh loads;
//   - the lobby's frame time: the autopilot's first night drawn and timed from 26 s to 30 s, the
//     window's own measure (--frame-times), as bench/frontend_bench.cpp takes it on the desktop.
'use strict';

const { serve, launch, waitInPage } = require('./chromium.js');

const site = process.argv[2] || 'build-web';
const runs = Number(process.argv[3] || 5);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const server = await serve(site);
  const { browser, close } = await launch({ width: 1280, height: 720 });
  try {
    const starts = [];
    for (let run = 0; run < runs; run++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url);
      await waitInPage(page, () => window.velmora.firstFrameAt !== null, 60, 'the splash was not drawn');
      starts.push(await page.evaluate(() => window.velmora.firstFrameAt));
      await context.close();
    }
    console.log(`web: from opening the page to the splash: median ${median(starts).toFixed(0)} ms over ${runs} loads ` +
      `(${starts.map((ms) => ms.toFixed(0)).join(', ')})`);

    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(server.url + '?autoplay=0&frame-times=26&seconds=30');
    await waitInPage(page, () => window.velmora.lines.some((line) => line.startsWith('frame times:')), 600,
      'the lobby was not timed');
    const line = await page.evaluate(() => window.velmora.lines.find((text) => text.startsWith('frame times:')));
    console.log(`web: a frame in the lobby after the lift ride (26 s to 30 s): ${line}`);
    await context.close();
  } finally {
    await close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
