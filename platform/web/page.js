// The calculator page: the size typed goes, exactly as typed, to kestrav.wasm as its one
// argument, and what the program writes to standard output becomes the report. The address
// follows the input (?size=...), so an answer can be shared as a link.
import { runCommand } from "./wasi.js";

const form = document.getElementById("calculator");
const input = document.getElementById("size");
const report = document.getElementById("report");
const PROGRAM_NAME = "kestrav";

function show(module) {
  const { stdout } = runCommand(module, [PROGRAM_NAME, input.value]);
  report.textContent = new TextDecoder().decode(stdout);
  const address = new URL(window.location.href);
  address.searchParams.set("size", input.value);
  window.history.replaceState(null, "", address);
}

async function start() {
  let module;
  try {
    const response = await fetch("kestrav.wasm");
    if (!response.ok) {
      throw new Error(`${response.status} ${response.statusText}`);
    }
    module = await WebAssembly.compile(await response.arrayBuffer());
  } catch (error) {
    report.textContent = `The calculator could not be loaded (kestrav.wasm: ${error.message}).`;
    return;
  }
  const shared = new URLSearchParams(window.location.search).get("size");
  if (shared !== null) {
    input.value = shared;
  }
  input.addEventListener("input", () => show(module));
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    show(module);
  });
  show(module);
}

start();
