// The browser build in headless Chromium: it starts without a page error and draws a first frame;
// the title and stage 1 look like the native game's pictures of the same frame; coins inserted
// survive a reload; a click and a touch tap open the menu; it plays with the server gone after the
// first visit; and the number-format and store tests built for the browser pass under Node.
//
// usage: node web/check/check.js   (after scripts/build-web and the native build; see scripts/web-check)
// ARCADE_CHROMIUM names the browser when it is not chromium on PATH; ARCADE_WEB_CHECK_LIMIT (seconds,
// default 900) bounds the whole run: past it the run stops, names the check it was in, and fails.
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const png = require('./png');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = path.join(ROOT, 'build-web');
const NATIVE = path.join(ROOT, 'build', 'arcade');
// The run's own folder of profiles, stores and pictures, made when first needed.
let workDir = null;
const work = () => workDir || (workDir = fs.mkdtempSync(path.join(os.tmpdir(), 'arcade-web-check-')));
const VIEW = { width: 1280, height: 720 };
const LIMIT_MS = 120000;  // the longest wait for anything the game does; a hang fails, never blocks
const START_TRIES = 3;     // a browser that does not start is tried again, nothing else is

function findChromium() {
  if (process.env.ARCADE_CHROMIUM) return process.env.ARCADE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const file = path.join(dir, name);
      if (dir && fs.existsSync(file)) return file;
    }
  }
  return null;
}

// Serves build-web/ (or another copy of the build) on 127.0.0.1 on a free port; resolves to the page's address. Every server started
// is known, so that a run stopped at its time limit leaves none behind.
const servers = new Set();
// Node ending in any way (an uncaught error included) stops them: a server left behind would keep a
// port and the caller's output pipe open.
process.on('exit', () => { for (const s of servers) s.kill(); });
function serve(folder = WEB) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(ROOT, 'scripts', 'serve-web'), '0', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
    servers.add(server);
    server.once('exit', () => servers.delete(server));
    server.stdout.once('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve({ url: m[0], server });
      else reject(new Error('serve-web said: ' + d));
    });
    server.once('exit', (code) => reject(new Error('serve-web ended with ' + code)));
  });
}

// Headless Chromium on software WebGL. Its start alone is tried again (a busy machine can miss the
// start-up's time limit); a check that fails is never repeated.
async function launch(chromium) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await launchOnce(chromium);
    } catch (e) {
      if (attempt >= START_TRIES) throw new Error(`chromium did not start in ${START_TRIES} tries: ${e.message}`);
      console.log(`  chromium did not start (try ${attempt} of ${START_TRIES}): ${e.message}`);
      await new Promise((resolve) => setTimeout(resolve, 2000));
    }
  }
}

async function launchOnce(chromium) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium will not start as root without it
  return puppeteer.launch({
    executablePath: chromium, headless: true, args, protocolTimeout: LIMIT_MS, timeout: LIMIT_MS / 2,
    userDataDir: fs.mkdtempSync(path.join(work(), 'profile-')), defaultViewport: VIEW,
  });
}

const argsQuery = (args) => (args ? '?args=' + args.split(' ').map(encodeURIComponent).join('+') : '');

// A page of the game in its own browser context (its own IndexedDB), page errors collected.
async function openGame(context, base, args, options = {}) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  if (options.touch) await page.setViewport({ ...VIEW, hasTouch: true, isMobile: false });
  await page.goto(base + argsQuery(args), { waitUntil: 'load', timeout: LIMIT_MS });
  return page;
}

const waitFor = (page, fn, arg) => page.waitForFunction(fn, { timeout: LIMIT_MS, polling: 50 }, arg);
const waitFrames = (page, n) => waitFor(page, (k) => window.Module && Module.frames >= k, n);
const waitEnded = (page) => waitFor(page, () => !document.getElementById('ended').hidden);

async function readGameFile(page, file) {
  const text = await page.evaluate((f) => {
    const bytes = Module.FS.readFile(f);
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }, file);
  return Buffer.from(text, 'base64');
}

// The native game's picture of a scene after 90 frames on the fixed clock (a recorded session steps
// whole frames of it), with a store of its own.
function nativePicture(scene) {
  const out = path.join(work(), `native-${scene}.png`);
  const r = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1920x1080x24', NATIVE, '--scene', String(scene),
    '--screen', `${VIEW.width}x${VIEW.height}`, '--record', path.join(work(), `native-${scene}.txt`), '--frames', '90',
    '--screenshot', out,
    '--prefs', path.join(work(), `native-${scene}.db`)], { stdio: ['ignore', 'ignore', 'pipe'], timeout: LIMIT_MS });
  if (r.status !== 0) throw new Error(`native screenshot of scene ${scene} failed: ${r.stderr}`);
  return png.decode(fs.readFileSync(out));
}

async function browserPicture(browser, base, scene) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openGame(context, base, `--scene ${scene} --record /record.txt --frames 90 --screenshot /shot.png`);
    await waitEnded(page);
    const file = await readGameFile(page, '/shot.png');
    fs.writeFileSync(path.join(work(), `web-${scene}.png`), file);
    if (page.errors.length) throw new Error('page errors: ' + page.errors.join('; '));
    return png.decode(file);
  } finally {
    await context.close();
  }
}

// The store as the game dumps it after a few frames: its value of a key.
async function storedValue(context, base, key) {
  const page = await openGame(context, base, '--frames 5 --dump /dump.json');
  await waitEnded(page);
  const dump = JSON.parse((await readGameFile(page, '/dump.json')).toString('utf8'));
  await page.close();
  return dump.prefs[key] ? dump.prefs[key].value : undefined;
}

// Where the title's play-mode button is, in page pixels: the centre of the drawn green button,
// found on the canvas's picture so the check follows the layout rather than fixed numbers.
async function menuButton(page) {
  const shot = png.decode(Buffer.from(await page.screenshot({ type: 'png' })));
  let sx = 0, sy = 0, n = 0;
  for (let y = 0; y < shot.height; y++) {
    for (let x = 0; x < shot.width; x++) {
      const i = (y * shot.width + x) * 3, r = shot.rgb[i], g = shot.rgb[i + 1], b = shot.rgb[i + 2];
      if (g > 110 && g > r + 50 && g > b + 50) { sx += x; sy += y; n++; }
    }
  }
  if (n < 500) throw new Error('no play-mode button on the title');
  return { x: sx / n, y: sy / n };
}

const checks = [];
const check = (name, fn) => checks.push({ name, fn });

check('the title and stage 1 draw like the native game (mean difference under 10 per channel)', async (t) => {
  for (const scene of [0, 2]) {
    const native = nativePicture(scene);
    const web = await browserPicture(t.browser, t.base, scene);
    const d = png.meanDifference(native, web);
    console.log(`  scene ${scene}: mean difference ${d.toFixed(2)} per channel`);
    if (!(d < 10)) throw new Error(`scene ${scene} differs by ${d.toFixed(2)} per channel (pictures in ${work()})`);
  }
});

check('the page starts without an error and draws a first frame', async (t) => {
  const context = await t.browser.createBrowserContext();
  try {
    const page = await openGame(context, t.base, '');
    await waitFrames(page, 30);
    const firstFrame = await page.evaluate(() => Module.firstFrameAt);
    console.log(`  first frame ${Math.round(firstFrame)} ms after navigation`);
    if (page.errors.length) throw new Error('page errors: ' + page.errors.join('; '));
  } finally {
    await context.close();
  }
});

check('options the game cannot read show the failure screen with the reason', async (t) => {
  const context = await t.browser.createBrowserContext();
  try {
    for (const [args, reason] of [['--frames lots', '--frames'], ['--scene 9999', 'scene']]) {
      const page = await openGame(context, t.base, args);
      await waitFor(page, () => !document.getElementById('failed').hidden);
      const why = await page.evaluate(() => document.getElementById('failed-why').textContent);
      console.log(`  ${args}: ${why}`);
      if (!why.includes(reason)) throw new Error(`"${args}" failed without naming ${reason}: "${why}"`);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

check('three C presses raise the credits and they survive a reload', async (t) => {
  const context = await t.browser.createBrowserContext();
  try {
    const before = await storedValue(context, t.base, 'Coins');
    const page = await openGame(context, t.base, '');
    await waitFrames(page, 10);
    for (let i = 0; i < 3; i++) {
      const frames = await page.evaluate(() => Module.frames);
      await page.keyboard.down('KeyC');
      await waitFrames(page, frames + 2);
      await page.keyboard.up('KeyC');
      await waitFrames(page, frames + 4);
    }
    // Saved to IndexedDB after the store's commit, before any page-hide.
    await waitFor(page, () => arcadeStore.commits > 0 && arcadeStore.savedUpTo === arcadeStore.commits);
    const errors = page.errors;
    await page.close();
    const after = await storedValue(context, t.base, 'Coins');
    console.log(`  credits ${before} -> ${after}`);
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    if (after !== Math.min(99, before + 3)) throw new Error(`credits went from ${before} to ${after}, not up by 3`);
  } finally {
    await context.close();
  }
});

for (const how of ['click', 'touch tap']) {
  check(`a ${how} on the title's play-mode button opens the menu`, async (t) => {
    const context = await t.browser.createBrowserContext();
    try {
      const page = await openGame(context, t.base, '', { touch: how !== 'click' });
      await waitFrames(page, 10);
      const title = await page.evaluate(() => Module.gameScene);
      const at = await menuButton(page);
      if (how === 'click') await page.mouse.click(at.x, at.y);
      else await page.touchscreen.tap(at.x, at.y);
      await waitFor(page, (was) => Module.gameScene && Module.gameScene !== was, title);
      const scene = await page.evaluate(() => Module.gameScene);
      console.log(`  ${title} -> ${scene}`);
      if (!/menu/i.test(scene)) throw new Error(`the ${how} opened "${scene}", not the menu`);
      if (page.errors.length) throw new Error('page errors: ' + page.errors.join('; '));
    } finally {
      await context.close();
    }
  });
}

check('the game plays offline after the first visit', async (t) => {
  // A server of its own, so that stopping it takes nothing from the other checks.
  const { url, server } = await serve();
  const context = await t.browser.createBrowserContext();
  try {
    const page = await openGame(context, url, '');
    await waitFrames(page, 10);
    await waitFor(page, async () => {
      if (!navigator.serviceWorker.controller) return false;
      const kept = await (await caches.open('coinop-arcade')).keys();
      return ['arcade.wasm', 'arcade.data', 'arcade.js', 'index.html'].every((f) => kept.some((r) => r.url.endsWith(f)));
    });
    const stopped = new Promise((resolve) => server.once('exit', resolve));
    server.kill();
    await stopped;
    page.errors.length = 0;
    await page.reload({ waitUntil: 'load', timeout: LIMIT_MS });
    await waitFrames(page, 10);
    if (page.errors.length) throw new Error('page errors offline: ' + page.errors.join('; '));
  } finally {
    server.kill();
    await context.close();
  }
});

check('the number-format and store tests pass in the browser build under Node', async () => {
  // Left out: the store tests that fork a process (a page has none) and those that make the disk
  // full with a file-size limit (the browser's runtime has no such limits).
  const r = spawnSync(process.execPath, ['--no-experimental-fetch', path.join(WEB, 'arcade_web_tests.js'),
    '--gtest_filter=-PrefsProcess*:PrefsFile.ADiskThatFills*:PrefsFile.AStoreThatCannotBeWritten*', '--gtest_brief=1'], { cwd: work(), encoding: 'utf8', timeout: LIMIT_MS });
  const out = (r.stdout || '') + (r.stderr || '');
  const summary = out.split('\n').filter((l) => /PASSED|FAILED/.test(l));
  console.log('  ' + summary.join('\n  '));
  if (r.status !== 0) throw new Error('the browser build\'s tests failed:\n' + out);
});

async function main() {
  const chromium = findChromium();
  if (!chromium) throw new Error('no chromium on PATH (ARCADE_CHROMIUM names another)');
  const limitS = Number(process.env.ARCADE_WEB_CHECK_LIMIT || 900);
  let current = 'starting the server and the browser';
  let server = null, browser = null;
  // Past the time limit: say where it stood, let go of the browser and the server, and fail.
  const deadline = setTimeout(() => {
    console.log(`FAILED: the web check ran out of its ${limitS} s (ARCADE_WEB_CHECK_LIMIT) in: ${current}`);
    if (browser && browser.process()) browser.process().kill('SIGKILL');
    for (const s of servers) s.kill();
    cleanUp(false);
    process.exit(1);
  }, limitS * 1000);
  let passed = 0, failed = 0;
  try {
    const served = await serve();
    server = served.server;
    browser = await launch(chromium);
    for (const c of checks) {
      current = c.name;
      try {
        await c.fn({ browser, base: served.url });
        passed++;
        console.log(`ok: ${c.name}`);
      } catch (e) {
        failed++;
        console.log(`FAILED: ${c.name}\n  ${e.stack || e}`);
      }
    }
  } finally {
    clearTimeout(deadline);
    if (browser) await browser.close().catch(() => {});
    if (server) server.kill();
  }
  console.log(`web: ${passed} passed, ${failed} failed`);
  cleanUp(!failed && !process.env.ARCADE_WEB_KEEP);
  process.exitCode = failed ? 1 : 0;
}

// The browsers' profiles always go; the pictures stay after a failure, to be looked at.
function cleanUp(everything) {
  if (!workDir) return;
  if (everything) {
    fs.rmSync(work(), { recursive: true, force: true });
    return;
  }
  for (const f of fs.readdirSync(work())) {
    if (f.startsWith('profile-')) fs.rmSync(path.join(work(), f), { recursive: true, force: true });
  }
  if (fs.readdirSync(work()).length === 0) fs.rmSync(work(), { recursive: true, force: true });
}

module.exports = { ROOT, WEB, findChromium, serve, launch, openGame, waitFrames, waitEnded, cleanUp };

if (require.main === module) {
  main().catch((e) => {
    console.log(`web check could not run: ${e.stack || e}`);
    cleanUp(false);
    process.exitCode = 1;
  });
}
