// From the cube to the hexcone, played on the solids: each display frame
// the core's frame for the time played (an exact view, drawn once that
// frame); with the reader's reduced-motion setting its three stages, one
// after another, without motion. Pause holds it where it is, Go on takes it
// on, Replay starts it again; any change by hand ends it. Each stage's
// sentence is said once.
"use strict";
(function (page) {
  const stepSeconds = 2.5;  // how long each stage stands without motion

  page.startCubeToHexcone = function startCubeToHexcone({ play, pause, replay, stage, core, show }) {
    const still = matchMedia("(prefers-reduced-motion: reduce)");
    let frameRequest = 0;
    let stepTimer = 0;
    let started = 0;  // performance.now() when it started or went on
    let played = 0;  // seconds played before that
    let step = 0;
    let saidStage = -1;
    let running = false;

    function showFrame(frame) {
      show(frame);
      if (frame.stage !== saidStage) {
        saidStage = frame.stage;
        stage.textContent = frame.words;
      }
    }
    function tick(now) {
      frameRequest = 0;
      if (!running) return;
      const frame = core.cubeToHexcone(played + (now - started) / 1000);
      showFrame(frame);
      if (frame.last) finish();
      else frameRequest = requestAnimationFrame(tick);
    }
    function nextStep() {
      stepTimer = 0;
      if (!running) return;
      const frame = core.cubeToHexcone(0, step);
      showFrame(frame);
      if (frame.last) return finish();
      step += 1;
      stepTimer = setTimeout(nextStep, stepSeconds * 1000);
    }
    function run() {
      running = true;
      pause.hidden = false;
      pause.textContent = page.say("pause");
      pause.dataset.word = "pause";
      if (still.matches) nextStep();
      else {
        started = performance.now();
        frameRequest = requestAnimationFrame(tick);
      }
    }
    function halt() {
      if (running && !still.matches) played += (performance.now() - started) / 1000;
      running = false;
      cancelAnimationFrame(frameRequest);
      clearTimeout(stepTimer);
      frameRequest = 0;
      stepTimer = 0;
    }
    function finish() {
      halt();
      pause.hidden = true;
      replay.hidden = false;
    }
    function start() {
      halt();
      played = 0;
      step = 0;
      saidStage = -1;
      replay.hidden = false;
      run();
    }
    play.addEventListener("click", start);
    replay.addEventListener("click", start);
    pause.addEventListener("click", () => {
      if (running) {
        halt();
        pause.textContent = page.say("goOn");
        pause.dataset.word = "goOn";
      } else run();
    });
    return {
      // A change by hand: the animation ends where it is.
      stop() {
        if (!running && pause.hidden) return;
        halt();
        pause.hidden = true;
      },
      // The stage's sentence in the page's new language.
      relabel() {
        if (saidStage >= 0) stage.textContent = core.cubeToHexcone(0, saidStage).words;
      },
    };
  };
})((self.hsvPage ??= {}));
