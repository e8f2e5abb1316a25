// Pictures of the page for the web checks: a PNG read into RGB rows, the window tests' measures of
// the lobby after the lift ride (tests/app/desktop/window_screenshot_test.cpp), and how far two
// pictures are apart.
'use strict';

const zlib = require('zlib');

// A PNG (8-bit RGB or RGBA, not interlaced, as Chromium and the game write them) as RGB rows.
function fromPng(buffer) {
  const bytes = Buffer.from(buffer);
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) throw new Error('an unusual PNG');
      channels = colour === 6 ? 4 : 3;
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      rgb[(y * width + x) * 3] = line[x * channels];
      rgb[(y * width + x) * 3 + 1] = line[x * channels + 1];
      rgb[(y * width + x) * 3 + 2] = line[x * channels + 2];
    }
    previous = line;
  }
  return picture(width, height, rgb);
}

function picture(width, height, rgb) {
  return {
    width, height, rgb,
    at(x, y) {
      const i = (y * width + x) * 3;
      return [rgb[i], rgb[i + 1], rgb[i + 2]];
    },
    // Pixels inside [x0, x1) x [y0, y1) for which `test(r, g, b)` holds.
    count(x0, y0, x1, y1, test) {
      let n = 0;
      for (let y = y0; y < y1; y++)
        for (let x = x0; x < x1; x++) {
          const i = (y * width + x) * 3;
          if (test(rgb[i], rgb[i + 1], rgb[i + 2])) n++;
        }
      return n;
    },
  };
}

const bright = (r, g, b) => r > 200 && g > 200 && b > 200;
const dark = (r, g, b) => r < 40 && g < 40 && b < 40;
const titleRed = (r, g, b) => r > 150 && g < 60 && b < 60;

// The window tests' measures of the lobby at 26 s of the autopilot's first night, on 1280x720.
function lobbyProblems(shot) {
  const problems = [];
  if (shot.width !== 1280 || shot.height !== 720) return [`the picture is ${shot.width}x${shot.height}, not 1280x720`];
  const all = shot.width * shot.height;
  if (shot.count(0, 0, 1280, 720, dark) >= all / 3) problems.push('the lobby is not lit (a third of it or more is dark)');
  if (shot.count(360, 230, 920, 330, titleRed) >= (560 * 100) / 200) problems.push('the game-over title is drawn over it');
  if (shot.count(636, 356, 644, 364, bright) <= 64 / 50) problems.push('the crosshair is not in the middle');
  return problems;
}

// The mean, over 40x40 blocks and the three colours, of how far two pictures' block averages are
// apart (0 to 255): the same view drawn by two renderers lands close; a different one does not.
function meanBlockDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return 255;
  const block = 40;
  let total = 0, blocks = 0;
  for (let y0 = 0; y0 + block <= a.height; y0 += block)
    for (let x0 = 0; x0 + block <= a.width; x0 += block) {
      const sum = [0, 0, 0, 0, 0, 0];
      for (let y = y0; y < y0 + block; y++)
        for (let x = x0; x < x0 + block; x++) {
          const i = (y * a.width + x) * 3;
          for (let c = 0; c < 3; c++) {
            sum[c] += a.rgb[i + c];
            sum[c + 3] += b.rgb[i + c];
          }
        }
      for (let c = 0; c < 3; c++) total += Math.abs(sum[c] - sum[c + 3]) / (block * block);
      blocks++;
    }
  return total / (blocks * 3);
}

// How far the browser's lobby may be from the desktop's: the two renderers (SwiftShader's WebGL 2 and
// Mesa's llvmpipe) round and filter differently, and the two runs' automatic render scales may differ.
const desktopTolerance = 12;

module.exports = { fromPng, bright, dark, titleRed, lobbyProblems, meanBlockDifference, desktopTolerance };
