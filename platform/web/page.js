// The calculator page: the size typed goes, exactly as typed, to kestrav.wasm as its one
// argument, and what the program writes to standard output becomes the report, as text to see
// and copy and, for a screen reader, as a table. The address follows the input (?size=...), so
// an answer can be shared as a link.
import { runCommand } from "./wasi.js";

const PROGRAM_NAME = "kestrav";
const EXIT_OK = 0;
const EXIT_USAGE = 1;
// Past this length the address no longer follows the input: a longer one may not load.
const LONGEST_SHARED_SIZE = 2000;
// The live region speaks once typing pauses this long, in milliseconds.
const ANNOUNCE_AFTER = 700;

const form = document.getElementById("calculator");
const input = document.getElementById("size");
const report = document.getElementById("report");
const spoken = document.getElementById("spoken");
const announcement = document.getElementById("announcement");
const message = document.getElementById("message");
const decoder = new TextDecoder();
let sharedSize = new URLSearchParams(window.location.search).get("size");
let pendingAnnouncement = 0;

function element(name, text) {
  const made = document.createElement(name);
  if (text !== undefined) {
    made.textContent = text;
  }
  return made;
}

// The report's rows as a table: the heading line's words name the columns ("Speed (bps)" is
// two of them), and each row's figures fill one.
function reportTable(lines) {
  const table = element("table");
  const total = lines.find((line) => line.includes(":"));
  table.append(element("caption", total.trim()));
  const heading = lines[lines.indexOf(total) + 1].trim().split(/\s+/);
  const names = [heading.slice(0, -3).join(" "), ...heading.slice(-3)];
  const head = element("tr");
  head.append(...names.map((name) => Object.assign(element("th", name), { scope: "col" })));
  table.append(head);
  for (const line of lines.slice(lines.indexOf(total) + 2)) {
    const row = element("tr");
    row.append(...line.trim().split(/\s+/).map((figure) => element("td", figure)));
    table.append(row);
  }
  return table;
}

// What a screen reader reads in place of the laid-out text, and the sentence it announces.
function forScreenReaders(status, text) {
  const lines = text.split("\n").filter((line) => line.trim() !== "");
  if (status === EXIT_OK) {
    return { view: reportTable(lines), sentence: lines[0].trim() };
  }
  const what = status === EXIT_USAGE ? "Usage" : "Refused";
  const view = element("section");
  view.setAttribute("aria-label", what);
  view.append(...lines.map((line) => element("p", line.trim())));
  return { view, sentence: `${what}: ${lines[status === EXIT_USAGE ? 1 : 0].trim()}` };
}

function announce(sentence, at) {
  clearTimeout(pendingAnnouncement);
  pendingAnnouncement = setTimeout(() => (announcement.textContent = sentence), at);
}

function follow(size) {
  const shared = size.length <= LONGEST_SHARED_SIZE ? size : null;
  if (shared === sharedSize) {
    return;
  }
  const address = new URL(window.location.href);
  if (shared === null) {
    address.searchParams.delete("size");
  } else {
    address.searchParams.set("size", shared);
  }
  window.history.replaceState(null, "", address);
  sharedSize = shared;
}

function show(module, announceAfter) {
  const { status, stdout } = runCommand(module, [PROGRAM_NAME, input.value]);
  const text = decoder.decode(stdout);
  report.textContent = text;
  const { view, sentence } = forScreenReaders(status, text);
  spoken.replaceChildren(view);
  announce(sentence, announceAfter);
  follow(input.value);
}

// Fetches and compiles the program; a failure says what the server answered.
async function load() {
  let response;
  try {
    response = await fetch("kestrav.wasm");
  } catch (error) {
    throw new Error(`kestrav.wasm could not be fetched (${error.message})`);
  }
  const answer = `HTTP ${response.status} ${response.statusText}`.trim();
  if (!response.ok) {
    throw new Error(`the server answered ${answer} for kestrav.wasm`);
  }
  try {
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch (error) {
    throw new Error(`kestrav.wasm, sent with ${answer}, is not a WebAssembly module (${error.message})`);
  }
}

async function start() {
  let module;
  try {
    module = await load();
  } catch (error) {
    message.textContent = `The calculator could not be loaded: ${error.message}.`;
    message.hidden = false;
    return;
  }
  if (sharedSize !== null) {
    input.value = sharedSize;
  }
  input.addEventListener("input", () => show(module, ANNOUNCE_AFTER));
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    show(module, 0);
  });
  show(module, ANNOUNCE_AFTER);
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.error(`kestrav: the page cannot be kept for offline use: ${error.message}`);
    });
  }
}

start();
