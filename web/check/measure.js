// Measures the browser build: its download (raw and gzip'd), the time from navigation to the first
// frame (first visit and reload), and each stage's frames at 1280x720 in headless Chromium on
// software WebGL. A measurement, not a check: it prints and never fails on a number.
//
// usage: taskset -c 0-3 node web/check/measure.js [FRAMES]   (after scripts/build-web)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const c = require('./check');

const FRAMES = Number(process.argv[2] || 600);
const STAGES = [2, 3, 4, 5, 6, 7, 8, 9, 10];  // stage 1 to stage 9 in the build list

function sizes() {
  const lines = [];
  let raw = 0, packed = 0;
  for (const f of ['arcade.wasm', 'arcade.js', 'arcade.data']) {
    const bytes = fs.readFileSync(path.join(c.WEB, f));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    packed += gz;
    lines.push(`${f}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(gz / 1e6).toFixed(2)} MB`);
  }
  lines.push(`all: ${(raw / 1e6).toFixed(2)} MB, gzip ${(packed / 1e6).toFixed(2)} MB`);
  return lines;
}

async function firstFrames(browser, base) {
  const first = [], reload = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.createBrowserContext();
    const page = await c.openGame(context, base, '');
    await c.waitFrames(page, 1);
    first.push(await page.evaluate(() => Module.firstFrameAt));
    await c.waitFrames(page, 60);  // the service worker has installed and kept the files
    await page.reload({ waitUntil: 'load' });
    await c.waitFrames(page, 1);
    reload.push(await page.evaluate(() => Module.firstFrameAt));
    await context.close();
  }
  const span = (a) => `${Math.round(Math.min(...a))}–${Math.round(Math.max(...a))} ms`;
  return [`navigation to first frame: first visit ${span(first)}, reload ${span(reload)}`];
}

async function stageFrames(browser, base) {
  const lines = [];
  for (const scene of STAGES) {
    const context = await browser.createBrowserContext();
    const page = await c.openGame(context, base, `--scene ${scene} --frames ${FRAMES} --stats`);
    let report = '';
    page.on('console', (m) => { if (/^frame time/.test(m.text())) report = m.text(); });
    await c.waitEnded(page);
    const name = await page.evaluate(() => Module.gameScene);
    lines.push(`${name} (scene ${scene}): ${report || 'no report'}`);
    await context.close();
  }
  return lines;
}

async function main() {
  for (const l of sizes()) console.log(l);
  const { url, server } = await c.serve();
  const browser = await c.launch(c.findChromium());
  try {
    for (const l of await firstFrames(browser, url)) console.log(l);
    for (const l of await stageFrames(browser, url)) console.log(l);
  } finally {
    await browser.close().catch(() => {});
    server.kill();
  }
}

main().catch((e) => {
  console.log(`measure could not run: ${e.stack || e}`);
  process.exitCode = 1;
});
