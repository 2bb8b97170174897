// The page around the game: reads the game's options from the address (?args=--scene+2), keeps the
// store's folder in IndexedDB, asks for full screen on the first tap, wakes the sound on the first
// touch or key, shows its own screen when the game ends, and installs the service worker that keeps
// the game playable offline.
'use strict';

(function () {
  const STORE_DIR = '/home/web_user/.local/share';  // where the game keeps its preferences store
  const show = (id, on) => { document.getElementById(id).hidden = !on; };

  // "?args=--scene+2 --frames+90" gives the game "--scene 2 --frames 90".
  function gameArguments() {
    const text = new URLSearchParams(location.search).get('args') || '';
    return text.split(/\s+/).filter(Boolean);
  }

  // The store's folder lives in IndexedDB: read before the game starts, written after every commit
  // of the store and when the page is hidden. One write at a time; a commit during a write asks for
  // one more after it.
  const store = {
    busy: false,
    again: false,
    commits: 0,     // commits the game reported
    savedUpTo: 0,   // of which this many are in IndexedDB
    save() {
      if (!store.ready) return;
      if (store.busy) { store.again = true; return; }
      store.busy = true;
      const upTo = store.commits;
      Module.FS.syncfs(false, (err) => {
        store.busy = false;
        if (err) console.warn('store: could not save to IndexedDB: ' + err);
        else store.savedUpTo = Math.max(store.savedUpTo, upTo);
        if (store.again) { store.again = false; store.save(); }
      });
    },
    load() {
      const FS = Module.FS;
      FS.mkdirTree(STORE_DIR);
      FS.mount(Module.IDBFS || FS.filesystems.IDBFS, {}, STORE_DIR);
      Module.addRunDependency('store');
      // Ask the browser not to clear the store under storage pressure (it may still refuse).
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      FS.syncfs(true, (err) => {
        if (err) console.warn('store: could not read IndexedDB: ' + err);
        store.ready = true;
        Module.removeRunDependency('store');
      });
    },
  };

  const canvas = document.getElementById('canvas');
  window.Module = {
    canvas,
    arguments: gameArguments(),
    preRun: [() => store.load()],
    // After main: a game that never started its frames (options it could not read, a script it
    // could not parse) ended at once; the page shows why rather than "Loading…" for ever. A run that
    // ended by itself (--help, a headless run) shows the page's end screen.
    postRun: [() => {
      if (Module.gameStarted || !document.getElementById('failed').hidden) return;
      if (Module.stoppedBecause) {
        Module.lastError = Module.stoppedBecause;
        Module.onGameFailed(1);
      } else {
        Module.onGameEnded(0);
      }
    }],
    print: (line) => console.log(line),
    // The game's own reasons for stopping start with "arcade: "; other lines are warnings.
    printErr: (line) => {
      Module.lastError = line;
      if (/^arcade: /.test(line)) Module.stoppedBecause = line;
      console.warn(line);
    },
    onRuntimeInitialized() { show('loading', false); canvas.focus(); },
    // After each frame: the frame count and when the first one was drawn (ms since navigation).
    frames: 0,
    postMainLoop() {
      if (Module.frames++ === 0) Module.firstFrameAt = performance.now();
    },
    // Called by the game after each commit of its store.
    onStoreCommitted() { store.commits++; store.save(); },
    // Called by the game when it has ended and let go of everything.
    onGameEnded(code) {
      store.save();
      show('stage', false);
      show('ended', true);
      document.getElementById('ended').dataset.code = String(code);
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
    },
    // Called by the game when it could not start (no WebGL 2, a bad scene, ...): stderr said why.
    onGameFailed(code) {
      show('stage', false);
      show('loading', false);
      document.getElementById('failed-why').textContent = Module.lastError || 'exit code ' + code;
      show('failed', true);
    },
    onAbort(what) {
      show('loading', false);
      document.getElementById('failed-why').textContent = String(what);
      show('failed', true);
    },
  };
  window.arcadeStore = store;  // for the checks: which commits reached IndexedDB

  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') store.save(); });
  window.addEventListener('pagehide', () => store.save());
  document.getElementById('again').addEventListener('click', () => location.reload());

  // Browsers start sound and full screen only from a person's gesture.
  function wakeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume().catch(() => {});
  }
  let askedFullScreen = false;
  function firstTap() {
    wakeSound();
    if (askedFullScreen) return;
    askedFullScreen = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request && !document.fullscreenElement) {
      try {
        const p = request.call(root, { navigationUI: 'hide' });
        if (p && p.catch) p.catch(() => {});
      } catch (e) { /* full screen refused: the page already fills the window */ }
    }
  }
  canvas.addEventListener('pointerdown', firstTap);
  canvas.addEventListener('touchstart', firstTap, { passive: true });
  window.addEventListener('keydown', wakeSound);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline play unavailable: ' + e));
  }
})();
