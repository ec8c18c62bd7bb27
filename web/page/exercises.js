// Exercises from the address: one (?exercise=...) or a set from a seed
// (?exercises=N&seed=S). The core draws the set, words every task and
// checks every answer; the page shows the task, takes the answer (a click
// or a tap on the picture, the probe and Enter, or the fields) and shows
// what comes back. Embedded in a course page (&embed), it tells the host
// its height and each answer as an xAPI statement, by postMessage only.
"use strict";
(function (page) {
  const keys = ["exercise", "exercises", "seed", "kinds", "in", "colour", "at", "face", "to"];
  const answered = "http://adlnet.gov/expapi/verbs/answered";
  const completed = "http://adlnet.gov/expapi/verbs/completed";

  page.asksForExercises = (address) => address.has("exercise") || address.has("exercises");
  // A seed for a new set: any whole number the core takes (0 to 2^32 - 1).
  page.randomSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

  page.startExercises = function startExercises({ address, elements: $, core, picture, readout, probe, faces, draw, announce, status, solids }) {
    const pairs = [...address].filter(([key]) => keys.includes(key));
    const embedded = address.has("embed") && window.parent !== window;
    let seed = page.randomSeed();
    let set = null;       // the core's set: { link, seed, exercises }
    let index = 0;        // the exercise shown
    let results = [];     // per exercise: { answer, feedback } once answered

    const post = (message) => { if (embedded) window.parent.postMessage(message, "*"); };
    const linkOf = (query) => {
      const url = new URL(location.href);
      url.search = `?${query}`;
      return url.href;
    };
    const statement = (verb, objectLink, name, result) => ({
      verb: { id: verb, display: { "en-US": verb.slice(verb.lastIndexOf("/") + 1) } },
      object: { id: linkOf(objectLink), objectType: "Activity", definition: { name: { [document.documentElement.lang]: name } } },
      result,
    });

    function load() {
      const asked = core.exercises(pairs, seed);
      if (asked.problem !== undefined) {
        status.textContent = asked.problem;
        return false;
      }
      set = asked;
      if (set.seed !== undefined && !address.has("seed")) {
        // The seed drawn goes into the address, so that the link gives this set again.
        seed = set.seed;
        const url = new URL(location.href);
        url.searchParams.set("seed", String(seed));
        history.replaceState(history.state, "", url);
      }
      return true;
    }

    const current = () => set.exercises[index];
    const onSolid = () => current().diagram === "solid";
    // The marks go on the picture the exercise is answered on.
    const setMarks = (marks) => {
      if (onSolid()) solids.setExerciseMarks(marks);
      else readout.setFound(marks);
    };
    const takesPlace = () => results[index] === undefined && current().kind === "locate";

    function showFeedback(feedback) {
      $.feedback.textContent = feedback.words;
      $.steps.replaceChildren(...feedback.steps.map((text) => Object.assign(document.createElement("li"), { textContent: text })));
      $.steps.hidden = feedback.steps.length === 0;
      setMarks(feedback.mark ? [feedback.mark] : []);
    }

    function finished() {
      const right = results.filter((r) => r?.feedback.right).length;
      return { right, count: set.exercises.length, all: results.filter(Boolean).length === set.exercises.length };
    }

    function showButtons() {
      const { all } = finished();
      const last = index === set.exercises.length - 1;
      $.next.hidden = results[index] === undefined || last;
      $.again.hidden = !all;
      $.newSet.hidden = !all || set.seed === undefined;
      if (all && last) {
        const { right, count } = finished();
        $.summary.textContent = core.exerciseSummary(right, count);
        $.summary.hidden = false;
      } else {
        $.summary.hidden = true;
      }
    }

    function show() {
      const exercise = current();
      $.progress.textContent = core.exerciseProgress(index + 1, set.exercises.length);
      $.task.textContent = exercise.task;
      $.swatch.hidden = exercise.kind === "identify";
      $.swatch.style.backgroundColor = exercise.colour;
      $.colourForm.hidden = exercise.kind !== "identify";
      $.numbersForm.hidden = exercise.kind !== "convert";
      const names = exercise.to === "hls" ? ["hueField", "lightnessField", "saturationField"] : ["hueField", "saturationField", "valueField"];
      $.numberNames.forEach((name, k) => { name.textContent = page.say(names[k]); });
      const result = results[index];
      for (const field of [$.colour, ...$.numbers]) field.disabled = result !== undefined;
      for (const button of $.checks) button.disabled = result !== undefined;
      if (result) {
        showFeedback(result.feedback);
      } else {
        $.feedback.textContent = "";
        $.steps.hidden = true;
        setMarks(exercise.mark ? [exercise.mark] : []);
        for (const field of [$.colour, ...$.numbers]) field.value = "";
      }
      showButtons();
    }

    // A new exercise: the picture drawn with its face, its task said.
    function begin(k) {
      index = k;
      const exercise = current();
      if (exercise.kind !== "convert") faces.choose(exercise.face, false);
      draw();
      document.documentElement.dataset.exercise = exercise.diagram === "solid" ? "solid" : "";
      if (exercise.diagram === "solid") solids.exercise(exercise.view, (pixel) => { if (takesPlace()) answer(pixel); });
      show();
      announce(`${$.progress.textContent}. ${exercise.task}`);
    }

    function record(answer, feedback) {
      results[index] = { answer, feedback };
      show();
      const exercise = current();
      post({ context: "h5p", action: "xAPI", statement: statement(answered, exercise.link, exercise.task, {
        score: { raw: feedback.right ? 1 : 0, min: 0, max: 1, scaled: feedback.right ? 1 : 0 },
        success: feedback.right, response: feedback.response,
      }) });
      const { right, count, all } = finished();
      if (all) {
        const link = set.link || current().link;
        post({ context: "h5p", action: "xAPI", statement: statement(completed, link, core.exerciseSummary(right, count), {
          score: { raw: right, min: 0, max: count, scaled: right / count }, success: right === count,
        }) });
      }
    }

    // The core's feedback on an answer to exercise k.
    function check(k, answer) {
      const kind = set.exercises[k].kind;
      return kind === "locate" ? core.exercisePlace(k, answer.x, answer.y)
        : kind === "identify" ? core.exerciseColour(k, answer) : core.exerciseNumbers(k, answer);
    }

    function answer(given) {
      const feedback = check(index, given);
      if (feedback.problem !== undefined) {
        $.feedback.textContent = feedback.problem;  // not an answer: said, and asked again
        return;
      }
      record(given, feedback);
    }

    // On the picture: a click or a tap, or Enter where the probe is.
    picture.addEventListener("click", (event) => {
      if (!takesPlace()) return;
      const pixel = readout.pixelAt(event.clientX, event.clientY);
      if (pixel) answer(pixel);
    });
    picture.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || !takesPlace() || !probe.at()) return;
      event.preventDefault();
      answer({ ...probe.at() });
    });
    $.colourForm.addEventListener("submit", (event) => {
      event.preventDefault();
      answer($.colour.value);
    });
    $.numbersForm.addEventListener("submit", (event) => {
      event.preventDefault();
      answer($.numbers.map((field) => field.value));
    });
    $.next.addEventListener("click", () => begin(index + 1));
    $.again.addEventListener("click", () => {
      results = [];
      begin(0);
    });
    $.newSet.addEventListener("click", () => {
      seed = page.randomSeed();
      const url = new URL(location.href);
      url.searchParams.set("seed", String(seed));
      history.replaceState(history.state, "", url);
      const at = pairs.findIndex(([key]) => key === "seed");
      if (at >= 0) pairs.splice(at, 1);
      pairs.push(["seed", String(seed)]);
      results = [];
      if (load()) begin(0);
    });

    // The host's frame follows the page's height: LTI's message and H5P's resizer.
    if (embedded) {
      let prepared = false;
      const tell = () => {
        const height = document.documentElement.scrollHeight;
        post({ subject: "lti.frameResize", height });
        if (prepared)
          post({ context: "h5p", action: "prepareResize", scrollHeight: height, clientHeight: document.documentElement.clientHeight });
      };
      addEventListener("message", (event) => {
        if (event.source !== window.parent || event.data?.context !== "h5p") return;
        if (event.data.action === "hello") {
          prepared = true;  // a host with H5P's resizer: it hears the height from now on
          tell();
        }
        if (event.data.action === "resizePrepared") post({ context: "h5p", action: "resize", scrollHeight: document.documentElement.scrollHeight });
      });
      new ResizeObserver(tell).observe(document.body);
      post({ context: "h5p", action: "hello" });
    }

    if (!load()) return { active: () => false, relabel() {} };
    $.section.hidden = false;
    begin(0);
    return {
      active: () => true,
      // A new language: the tasks and the feedback given worded again.
      relabel() {
        load();
        results = results.map((result, k) => (result ? { answer: result.answer, feedback: check(k, result.answer) } : result));
        show();
      },
    };
  };
})((self.hsvPage ??= {}));
