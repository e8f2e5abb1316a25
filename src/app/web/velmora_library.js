// The page's side of the game's platform layer, linked into velmora.js (--js-library).

mergeInto(LibraryManager.library, {
  // The stored keys live in /profile, IDBFS on IndexedDB. The store is replaced durably: a new file
  // is written and synced, renamed over the old one, and then the folder is synced. That last sync,
  // of the folder, is when the page (page.js, Module.persistProfile) copies the folder into
  // IndexedDB, in one transaction: the copy holds the old store or the new one, never part of one,
  // and never the half-written new file. Elsewhere the in-memory file system has nothing to flush.
  fd_sync__deps: ['$FS', '$IDBFS'],
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (FS.isDir(stream.node.mode) && stream.node.mount.type === IDBFS && Module['persistProfile']) {
      Module['persistProfile']();
    }
    return 0;
  },

  // Opens an allowed link (the caller has checked it) in a new tab that has no way back into the
  // game's page.
  velmora_open_link__sig: 'vi',
  velmora_open_link: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  // Browsers start a page's sound stopped until the player touches or clicks it; the page calls this
  // (Module.resumeAudio) on every such gesture, which lets the game's OpenAL contexts play.
  // The page also holds the sound while it is hidden (Module.suspendAudio) and reports the contexts'
  // states to a test (Module.audioStates).
  $velmoraAudioContexts__deps: ['$AL'],
  $velmoraAudioContexts: function() {
    var contexts = [];
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx) contexts.push(context.audioCtx);
    }
    return contexts;
  },
  $velmoraResumeAudio__deps: ['$velmoraAudioContexts'],
  $velmoraResumeAudio: function() {
    velmoraAudioContexts().forEach(function(audio) { if (audio.state === 'suspended') audio.resume(); });
  },
  $velmoraSuspendAudio__deps: ['$velmoraAudioContexts'],
  $velmoraSuspendAudio: function() {
    velmoraAudioContexts().forEach(function(audio) { if (audio.state === 'running') audio.suspend(); });
  },

  // The game has drawn its first frame: the page takes its loading screen away, and from now on
  // resumes the game's sound on the player's gestures.
  velmora_first_frame_drawn__deps: ['$velmoraResumeAudio', '$velmoraSuspendAudio', '$velmoraAudioContexts'],
  velmora_first_frame_drawn__sig: 'v',
  velmora_first_frame_drawn: function() {
    Module['resumeAudio'] = velmoraResumeAudio;
    Module['suspendAudio'] = velmoraSuspendAudio;
    Module['audioStates'] = function() {
      return velmoraAudioContexts().map(function(audio) { return audio.state; });
    };
    velmoraResumeAudio();
    if (Module['firstFrameDrawn']) Module['firstFrameDrawn']();
  },
});
