// The game's page: downloads the program and the content the splash and the start menu need (with a
// loading bar), keeps the stored keys in the browser's IndexedDB, starts the game, and on the first
// touch goes full screen in landscape and lets the sound play. The rest of the content comes while
// the start menu shows.
'use strict';

(function () {
  // The first download: the program and the start menu's content. build-web/site.json (written by
  // tools/web/make_site.sh) gives each file's size, for the loading bar.
  const PROGRAM = 'velmora.wasm';
  const START_CONTENT = 'content-start.data';
  const REST_CONTENT = 'content-rest.data';
  // The scenes whose content comes with the first download; any other waits for the rest.
  const START_SCENES = ['splash', 'scene_menu_awal'];
  const PROFILE = '/profile';
  // The stored keys' file in it (kPrefsFileName in src/engine/prefs/profile_dir.h).
  const STORE_FILE = 'prefs.json';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const loadingText = document.getElementById('loading-text');
  const turn = document.getElementById('turn');

  // What the page tells a test driving it (the autopilot's timeline, the stored keys' state).
  const report = {
    started: performance.now(),
    lines: [],          // everything the program printed, line by line
    firstFrameAt: null, // ms from the page's start to the game's first frame
    restReady: false,   // the whole content is there
    exited: null,       // the program's exit code, once it has ended
    storeWrites: 0,     // copies of the stored keys finished into IndexedDB
    storeBusy: false,   // a copy is under way or waiting
    storeError: null,
    // For a test that kills the browser during a copy: the copies asked for (one a change of the
    // stored keys), the stored keys' text as each of the last few was asked for, and how many had
    // been asked for when the last finished copy began and when the copy under way began (a copy
    // holds the text of that ask or a later one).
    storeAsked: 0,
    storeTexts: [],
    storeCopiedFrom: 0,
    storeCopyingFrom: 0,
    frame: null,        // the latest frame the player played (src/app/web/browser_report.cpp)
    frames: [],         // and those before it, the last few seconds of them
    // The states of the game's sound ('suspended' until a touch or a click lets it play, 'running').
    audioStates: () => (Module.audioStates ? Module.audioStates() : []),
  };
  const FRAMES_KEPT = 600;
  const STORE_TEXTS_KEPT = 50;
  window.velmora = report;

  // ---- the command line: only the page's own few settings come from its address ----
  const args = ['--profile', PROFILE];
  const query = new URLSearchParams(location.search);
  const allowed = {
    autoplay: /^(all|[0-9])$/,
    speed: /^[0-9]+(\.[0-9]+)?$/,
    seed: /^[0-9]{1,9}$/,
    'frame-times': /^[0-9]+(\.[0-9]+)?$/,
    seconds: /^[0-9]+(\.[0-9]+)?$/,
    'render-scale': /^(auto|[01](\.[0-9]+)?)$/,
    at: /^[0-9]+(\.[0-9]+)?$/,
    'hand-over': /^[0-9]+(\.[0-9]+)?$/,
  };
  for (const [name, pattern] of Object.entries(allowed)) {
    const value = query.get(name);
    if (value !== null && pattern.test(value)) args.push('--' + name, value);
  }
  // A picture of the frame at --at seconds, written into the page's memory for a test to read.
  if (query.get('screenshot') === '1') args.push('--screenshot', '/screenshot.png');

  // ---- downloads with progress ----
  let sizes = {};
  const received = {};
  function showProgress(label) {
    let total = 0, got = 0;
    for (const name of [PROGRAM, START_CONTENT]) {
      total += sizes[name] || 0;
      got += received[name] || 0;
    }
    const share = total > 0 ? Math.min(1, got / total) : 0;
    bar.style.width = (share * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
    if (label) loadingText.textContent = label;
  }

  async function download(name, onProgress) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      received[name] = whole.byteLength;
      onProgress();
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      received[name] = length;
      onProgress();
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const part of parts) { whole.set(part, at); at += part.length; }
    return whole.buffer;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(script);
    });
  }

  function fail(message) {
    loading.hidden = false;
    loadingText.textContent = message;
    report.lines.push('page: ' + message);
    console.error(message);
  }

  // ---- the stored keys: IDBFS at /profile, copied into IndexedDB after every write ----
  // The program writes its store durably (a new file synced and renamed over the old one, then the
  // folder synced); each sync of the folder asks for a copy, which IDBFS makes in one IndexedDB
  // transaction, so the copy holds the old store or the new one. One copy runs at a time; writes
  // during a copy are copied right after it.
  let storeRunning = false, storeAgain = false, lastStamp = 0, lastCopyAt = 0;
  function stampChangedFiles() {
    // IDBFS copies a file when its time differs from the copy's; two writes in one millisecond
    // would share a time, so every file changed since the last copy gets a time of its own.
    const now = Date.now();
    const walk = (node) => {
      if (Module.FS.isDir(node.mode)) {
        for (const name of Object.keys(node.contents)) walk(node.contents[name]);
      } else if (node.timestamp >= lastCopyAt) {
        lastStamp = Math.max(lastStamp + 1, now);
        node.timestamp = lastStamp;
      }
    };
    walk(Module.FS.lookupPath(PROFILE).node);
    lastCopyAt = now;
  }
  function noteStoreText() {
    report.storeAsked++;
    let text = null;
    try {
      text = new TextDecoder().decode(Module.FS.readFile(PROFILE + '/' + STORE_FILE));
    } catch (error) {
      // No store yet.
    }
    report.storeTexts.push(text);
    if (report.storeTexts.length > STORE_TEXTS_KEPT) report.storeTexts.shift();
  }
  function persistProfile() {
    noteStoreText();
    copyProfile();
  }
  function copyProfile() {
    report.storeBusy = true;
    if (storeRunning) { storeAgain = true; return; }
    storeRunning = true;
    const asked = report.storeAsked;
    report.storeCopyingFrom = asked;
    stampChangedFiles();
    Module.FS.syncfs(false, (error) => {
      storeRunning = false;
      if (error) {
        report.storeError = String(error);
        console.error('velmora: cannot keep the progress in IndexedDB:', error);
      } else {
        report.storeWrites++;
        report.storeCopiedFrom = asked;
      }
      if (storeAgain) { storeAgain = false; copyProfile(); return; }
      report.storeBusy = false;
    });
  }

  function mountProfile() {
    const FS = Module.FS;
    FS.mkdir(PROFILE);
    FS.mount(Module.IDBFS, {}, PROFILE);
    Module.addRunDependency('profile');
    FS.syncfs(true, (error) => {
      if (error) {
        report.storeError = String(error);
        console.error('velmora: the stored progress cannot be read from IndexedDB:', error);
      }
      lastCopyAt = Date.now();
      Module.removeRunDependency('profile');
    });
  }

  // ---- the rest of the content, fetched while the start menu shows ----
  let restBuffer = null;
  async function fetchRest() {
    try {
      restBuffer = await download(REST_CONTENT, () => {
        if (waitingForRest) showRestProgress();
      });
      await loadScript('content-rest.js');
      report.restReady = true;
      if (waitingForRest) { waitingForRest = false; loading.hidden = true; }
    } catch (error) {
      fail('The game could not be loaded (' + error.message + '). Reload the page to try again.');
    }
  }
  let waitingForRest = false;
  function showRestProgress() {
    const total = sizes[REST_CONTENT] || 1;
    const share = Math.min(1, (received[REST_CONTENT] || 0) / total);
    bar.style.width = (share * 100).toFixed(1) + '%';
    loadingText.textContent = 'Loading the ward…';
  }

  // ---- the first touch: full screen, landscape, sound ----
  function onGesture() {
    if (Module.resumeAudio) Module.resumeAudio();
    const root = document.documentElement;
    const touch = matchMedia('(pointer: coarse)').matches;
    if (touch && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }).catch(() => {});
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }
  for (const type of ['touchend', 'pointerup', 'keydown', 'click']) {
    document.addEventListener(type, onGesture, { passive: true, capture: true });
  }

  // ---- a hidden page (another tab, the phone's screen off) ----
  // The game gets no frames while the page is hidden and pauses the night at the first one after it
  // (a hidden window is one the player has looked away from), but the sound already playing would go
  // on meanwhile: it is held from the moment the page hides, and let go two frames after it shows
  // again, once the game has paused what it plays.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') {
      if (Module.suspendAudio) Module.suspendAudio();
    } else {
      requestAnimationFrame(() => requestAnimationFrame(() => {
        if (document.visibilityState === 'visible' && Module.resumeAudio) Module.resumeAudio();
      }));
    }
  });

  function showTurnHint() {
    const portrait = matchMedia('(orientation: portrait)').matches;
    const touch = matchMedia('(pointer: coarse)').matches;
    turn.hidden = !(portrait && touch);
  }
  addEventListener('resize', showTurnHint);
  showTurnHint();

  // ---- the program ----
  const Module = {
    canvas,
    arguments: args,
    noInitialRun: false,
    print: (text) => { report.lines.push(text); console.log(text); },
    printErr: (text) => { report.lines.push(text); console.warn(text); },
    preRun: [mountProfile],
    persistProfile,
    // The program asks before it reads a scene (src/app/web/browser_content.cpp).
    sceneReady: (name) => {
      if (START_SCENES.includes(name) || report.restReady) return true;
      if (!waitingForRest) {
        waitingForRest = true;
        loading.classList.add('over-game');
        loading.hidden = false;
        showRestProgress();
      }
      return false;
    },
    frameReport: (frame) => {
      report.frame = frame;
      report.frames.push(frame);
      if (report.frames.length > FRAMES_KEPT) report.frames.shift();
    },
    firstFrameDrawn: () => {
      if (report.firstFrameAt === null) report.firstFrameAt = performance.now() - report.started;
      loading.hidden = true;
    },
    onExit: (code) => {
      report.exited = code;
      // The player chose Exit in the start menu (a page cannot close its own tab).
      if (!args.includes('--autoplay') && !args.includes('--screenshot')) {
        loading.classList.remove('over-game');
        loading.hidden = false;
        bar.style.width = '0';
        loadingText.textContent = 'The night is over. Reload the page to play again.';
      }
    },
    onAbort: (what) => { report.exited = -1; fail('The game stopped: ' + what); },
    getPreloadedPackage: (name) => (name === REST_CONTENT ? restBuffer : startBuffer),
  };
  window.Module = Module;
  let startBuffer = null;

  async function start() {
    try {
      sizes = await (await fetch('site.json')).json().then((site) => site.sizes || {});
    } catch (error) {
      sizes = {};
    }
    showProgress('Loading…');
    try {
      const [program, content] = await Promise.all([
        download(PROGRAM, () => showProgress()),
        download(START_CONTENT, () => showProgress()),
      ]);
      Module.wasmBinary = program;
      startBuffer = content;
      await loadScript('content-start.js');
      // The autopilot plays with no loading screen to wait behind: it starts with all the content.
      const playsItself = args.includes('--autoplay');
      if (playsItself) await fetchRest();
      await loadScript('velmora.js');
      if (!playsItself) fetchRest();
    } catch (error) {
      fail('The game could not be loaded (' + error.message + '). Reload the page to try again.');
    }
  }
  start();
})();
