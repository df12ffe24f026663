// The page's side of the web build, run before the game starts (linked in with --pre-js):
// - the data folder /data lives on IndexedDB: read from it before main(), and copied back right
//   after a frame that stored something (Module.varnDataFolderChanged, called by the game), every
//   few seconds for the other files, and at once when the page is hidden or closed;
// - the content, clips and fonts come from the packed data file (/content, the font folder);
// - the device language is the browser's; the deep link is the page's query string;
// - the game's screen is the browser window's size, less nothing: the page's safe-area insets
//   are handed over as the game's safe area.
/* global Module, ENV, FS, IDBFS, addRunDependency, removeRunDependency, stackRestore */

var DATA_FOLDER = '/data';
var PERIODIC_COPY_MS = 5000;

function varnPageArguments() {
  var args = ['--size', Math.max(1, window.innerWidth) + 'x' + Math.max(1, window.innerHeight)];
  var probe = document.getElementById('safe-area-probe');
  if (probe) {
    var style = getComputedStyle(probe);
    var ratio = window.devicePixelRatio || 1;
    var px = function (side) { return Math.round((parseFloat(style[side]) || 0) * ratio); };
    var insets = [px('paddingLeft'), px('paddingTop'), px('paddingRight'), px('paddingBottom')];
    if (insets.some(function (inset) { return inset > 0; })) args.push('--safe-area', insets.join(','));
  }
  if (location.search.length > 1) args.push('varn://open' + location.search);
  return args;
}

Module.arguments = Module.arguments || varnPageArguments();
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.VARN_DATA_DIR = DATA_FOLDER;
  ENV.VARN_CONTENT_DIR = '/content';
  if (navigator.language) ENV.VARN_LOCALE = navigator.language;
  FS.mkdir(DATA_FOLDER);
  FS.mount(IDBFS, {}, DATA_FOLDER);
  addRunDependency('varn-data-folder');
  FS.syncfs(true, function (error) {
    if (error) console.error('[Storage] Cannot read the saved data from the browser: ' + error);
    removeRunDependency('varn-data-folder');
  });
});

// The game's frame loop leaves main by an exception whose way out frees the stack the game's
// objects stand on (platform/desktop/frame_loop_web.cpp): the stack starts beneath them again,
// right after main and before each frame.
function varnKeepStackFloor() {
  if (Module.varnStackFloor) stackRestore(Module.varnStackFloor);
}
Module.postRun = Module.postRun || [];
Module.postRun.unshift(varnKeepStackFloor);
Module.preMainLoop = varnKeepStackFloor;

(function () {
  var copying = false;
  var again = false;
  var timer = null;

  function copy() {
    timer = null;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('[Storage] Cannot save the data in the browser: ' + error);
      if (Module.onDataFolderSaved) Module.onDataFolderSaved(error);
      if (again) {
        again = false;
        copy();
      }
    });
  }

  function copyNow() {
    if (timer !== null) clearTimeout(timer);
    copy();
  }

  // After the frame that wrote: the timer fires once the frame's callback has returned.
  Module.varnDataFolderChanged = function () {
    if (timer === null) timer = setTimeout(copy, 0);
  };
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () { setInterval(copyNow, PERIODIC_COPY_MS); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') copyNow();
  });
  window.addEventListener('pagehide', copyNow);
})();
