// The page shell: the settings the program reads from `Module`, the letterbox
// layout of the stage canvas, and the page's loading and error messages.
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
})();
