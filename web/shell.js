// The page shell: the settings the program reads from `Module`, the letterbox
// layout of the stage canvas, the page's loading and error messages, and the
// program's loading, one tab at a time.
"use strict";
(function () {
  var canvas = document.getElementById("stage");
  var status = document.getElementById("status");

  function say(text) {
    status.textContent = text;
    status.hidden = !text;
  }

  // The stage fills as much of the window as its shape allows; the rest is
  // the black letterbox. When a stage pixel covers a whole number of device
  // pixels (or nearly: then the scale snaps down to it) the pixels stay sharp.
  function layout() {
    var dpr = window.devicePixelRatio || 1;
    var scale = Math.min(window.innerWidth / canvas.width, window.innerHeight / canvas.height);
    var device = scale * dpr;
    var whole = Math.floor(device + 1e-6);
    var crisp = whole >= 1 && device - whole < 0.02;
    if (crisp) scale = whole / dpr;
    canvas.style.width = canvas.width * scale + "px";
    canvas.style.height = canvas.height * scale + "px";
    canvas.classList.toggle("crisp", crisp);
  }
  window.addEventListener("resize", layout);
  layout();

  if (typeof WebAssembly !== "object") {
    say("This browser cannot run the game: it has no WebAssembly.");
    return;
  }

  window.Module = {
    canvas: canvas,
    print: function (line) { console.log("lumora: " + line); },
    printErr: function (line) { console.warn("lumora: " + line); },
    lumoraLayout: layout,
    onRuntimeInitialized: function () {
      say("");
      canvas.focus();
    },
    onAbort: function () { say("The game stopped on an error. Reload the page to try again."); },
    lumoraEnded: function () { say("The game has ended. Reload the page to play again."); },
  };

  // One tab of the site runs the game at a time: two would each save over the other's
  // progress in the site's one localStorage. The program loads only once this page holds
  // the site's lock, and the page holds it until it goes; a page that finds it taken says
  // so and waits for it (a page being reloaded may still hold it for a moment).
  function load() {
    var script = document.createElement("script");
    script.src = "lumora_web.js";
    document.body.appendChild(script);
    return new Promise(function () {});
  }
  if (!navigator.locks) {
    load(); // no Web Locks in this browser (or a page not served securely): tabs are not kept apart
    return;
  }
  navigator.locks.request("lumora-tovari", { ifAvailable: true }, function (lock) {
    if (lock) return load();
    say("The game is open in another tab or window of this browser. It starts here once that one is closed.");
    navigator.locks.request("lumora-tovari", function () {
      say("Loading…");
      return load();
    });
  });
})();
