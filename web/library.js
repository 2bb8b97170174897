// JavaScript the game's browser build calls from C++.
mergeInto(LibraryManager.library, {
  // SDL's audio and window glue calls these from its inline JavaScript, which the linker cannot see.
  arcade_sdl_glue__deps: ['$autoResumeAudioContext', '$dynCall'],
  arcade_sdl_glue: function() {},
});
