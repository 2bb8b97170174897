// Measures the browser build: its download (raw and gzip'd), the time from navigation to the first
// frame (first visit and reload), and the frames of every scene of the build list at 1280x720 in
// headless Chromium on software WebGL, each on the fixed frame clock (a recorded session steps whole frames), so every
// run draws the same frames. A measurement, not a check: it prints and never fails on a number.
//
// usage: node web/check/measure.js [--frames N] [--scenes NAME,NAME...] [--no-load] [--build DIR]
//   (after scripts/build-web; scripts/web-frame-times runs it with the browser on four cores)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const c = require('./check');

function options(argv) {
  const o = { frames: 600, scenes: null, load: true, build: c.WEB };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--frames') o.frames = Number(argv[++i]);
    else if (a === '--scenes') o.scenes = String(argv[++i]).split(',').filter(Boolean);
    else if (a === '--no-load') o.load = false;
    else if (a === '--build') o.build = path.resolve(String(argv[++i]));
    else throw new Error(`unknown argument "${a}" (--frames N, --scenes A,B, --no-load, --build DIR)`);
  }
  if (!(o.frames >= 10)) throw new Error('--frames needs a number of at least 10');
  return o;
}

// The build list's scenes in order: `--scene N` opens the N-th.
function buildList() {
  return JSON.parse(fs.readFileSync(path.join(c.ROOT, 'scenes', 'build.json'), 'utf8')).scenes;
}

function sizes(folder) {
  const lines = [];
  let raw = 0, packed = 0;
  for (const f of ['arcade.wasm', 'arcade.js', 'arcade.data']) {
    const bytes = fs.readFileSync(path.join(folder, f));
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

// The numbers of the game's "frame time over N frames: ..." line.
function parseReport(text) {
  const num = (re) => { const m = re.exec(text); return m ? Number(m[1]) : NaN; };
  const pair = (what) => {
    const m = new RegExp(what + ': median ([\\d.]+)(?: ms)?, 99th percentile ([\\d.]+)').exec(text);
    return m ? [Number(m[1]), Number(m[2])] : [NaN, NaN];
  };
  const [frame, frame99] = pair('frame time over \\d+ frames');
  const [step, step99] = pair('update, draw and swap');
  const [draws] = pair('draws per frame');
  const [triangles] = pair('triangles per frame');
  return { frame, frame99, fps: num(/\(([\d.]+) fps\)/), step, step99, draws, triangles };
}

async function sceneFrames(browser, base, scene, frames) {
  const context = await browser.createBrowserContext();
  try {
    const page = await c.openGame(context, base, `--scene ${scene} --record /frames.txt --frames ${frames} --stats`);
    let report = '';
    page.on('console', (m) => { if (/^frame time/.test(m.text())) report = m.text(); });
    await c.waitFrames(page, 2);
    const cpuBefore = browserCpu(browser);
    const framesBefore = await page.evaluate(() => Module.frames);
    // The canvas's backing size beside its size on the page, while it is shown.
    const canvas = await page.evaluate(() => {
      const el = document.getElementById('canvas');
      return `${el.width}x${el.height} for ${el.clientWidth}x${el.clientHeight}`;
    });
    await c.waitEnded(page);
    const cpuAfter = browserCpu(browser);
    const drawn = (await page.evaluate(() => Module.frames)) - framesBefore;
    let cpu = NaN, gpu = NaN;
    if (cpuBefore && cpuAfter && drawn > 0) {
      const used = (kind) => (cpuAfter[kind] || 0) - (cpuBefore[kind] || 0);
      cpu = Object.keys(cpuAfter).reduce((sum, kind) => sum + used(kind), 0) / drawn;
      gpu = used('gpu-process') / drawn;
    }
    return { report, canvas, errors: page.errors, cpu, gpu };
  } finally {
    await context.close();
  }
}

// The processor time the browser's processes have used, in ms, by kind ("gpu-process", "renderer",
// the browser itself, ...): what a frame costs whatever else the machine runs. Linux only; null
// elsewhere.
function browserCpu(browser) {
  const root = browser.process() && browser.process().pid;
  if (!root || !fs.existsSync('/proc/self/stat')) return null;
  const children = new Map();
  const stat = (pid) => {
    const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return text.slice(text.lastIndexOf(')') + 2).split(' ');
  };
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const parent = Number(stat(d)[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(d));
    } catch (e) { /* gone meanwhile */ }
  }
  const tick = 1000 / 100;  // the kernel's clock ticks (USER_HZ) in ms
  const use = {};
  const walk = (pid) => {
    try {
      const f = stat(pid);
      const kind = (/--type=([a-z-]+)/.exec(fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8')) || [0, 'browser'])[1];
      use[kind] = (use[kind] || 0) + (Number(f[11]) + Number(f[12])) * tick;
    } catch (e) { /* gone meanwhile */ }
    for (const k of children.get(pid) || []) walk(k);
  };
  walk(root);
  return use;
}

const cell = (v, width, digits = 2) => (Number.isFinite(v) ? v.toFixed(digits) : '-').padStart(width);

async function main() {
  const o = options(process.argv.slice(2));
  const list = buildList();
  const wanted = o.scenes || list;
  for (const name of wanted) if (!list.includes(name)) throw new Error(`"${name}" is not in the build list`);
  if (!fs.existsSync(path.join(o.build, 'arcade.wasm'))) throw new Error(`no browser build in ${o.build}: run scripts/build-web`);
  for (const l of sizes(o.build)) console.log(l);
  const load = () => os.loadavg().map((x) => x.toFixed(1)).join(' ');
  console.log(`machine load (1, 5, 15 min) at the start: ${load()} on ${os.cpus().length} cores`);
  const { url, server } = await c.serve(o.build);
  const browser = await c.launch(c.findChromium());
  try {
    if (o.load) for (const l of await firstFrames(browser, url)) console.log(l);
    console.log(`frames of each scene over ${o.frames} frames on the fixed clock, in ms ` +
      '(frame: from one frame to the next; step: update, draw and swap; cpu: processor time the ' +
      'browser spent per frame, all its processes, of which gpu in its GPU process)');
    console.log('scene'.padEnd(14) + 'frame med'.padStart(10) + 'p99'.padStart(8) + 'fps'.padStart(7) +
      'step med'.padStart(10) + 'p99'.padStart(8) + 'cpu'.padStart(7) + 'gpu'.padStart(7) + 'draws'.padStart(7) +
      'triangles'.padStart(11) + '  canvas');
    for (const name of wanted) {
      const r = await sceneFrames(browser, url, list.indexOf(name), o.frames);
      const n = parseReport(r.report);
      const note = r.report ? '' : `  no report${r.errors.length ? ': ' + r.errors.join('; ') : ''}`;
      console.log(name.padEnd(14) + cell(n.frame, 10) + cell(n.frame99, 8) + cell(n.fps, 7, 1) + cell(n.step, 10) +
        cell(n.step99, 8) + cell(r.cpu, 7, 1) + cell(r.gpu, 7, 1) + cell(n.draws, 7, 0) + cell(n.triangles, 11, 0) +
        '  ' + r.canvas + note);
    }
    console.log(`machine load at the end: ${load()}`);
  } finally {
    await browser.close().catch(() => {});
    server.kill();
    c.cleanUp(true);
  }
}

main().catch((e) => {
  console.log(`measure could not run: ${e.stack || e}`);
  process.exitCode = 1;
});
