// Runs one DOS program in DOSBox-X as the npm package emulators builds it to WebAssembly, on
// an emulated 8086 or 286, with DOSBox's settings (dosbox.conf) but for the processor, and hands
// back what it did as if it had run here: its standard output on standard output, its standard
// error on standard error, and its exit status as this script's own.
//   node run_in_dosbox_x.mjs CPUTYPE CAPT86.COM PROGRAM.COM [ARGUMENT...]
// CPUTYPE is DOSBox-X's cputype (8086, 286, ...). The program runs through CAPT86.COM, which
// catches both streams and the status in 8086 code. The run's files are laid out by
// lay_out_run.sh, as for DOSBox; each argument is passed as a DOS user would type it. Exit
// status 125: the run tells nothing.
//
// That build of DOSBox-X now and then traps in its own code as a program ends, whatever the
// program did; each run is a process of its own, tried again on exactly that trap and on
// nothing else.

import { spawnSync } from "node:child_process";
import { appendFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const TRAP = "null function or function signature mismatch";
const TRAPPED = 86; // a run's status when it met the trap
const TRIES = 6;
const RUN_SECONDS = 30;
const DONE = "CAPT86-RUN-DONE";

const [mode, ...rest] = process.argv.slice(2);
if (mode === "--once") {
  runOnce(...rest).catch((error) => fail(String(error?.stack ?? error)));
} else {
  runTrying([mode, ...rest]);
}

function fail(reason) {
  process.stderr.write(`run_in_dosbox_x.mjs: ${reason}\n`);
  process.exit(125);
}

function runTrying(args) {
  for (let attempt = 1; attempt <= TRIES; ++attempt) {
    const run = spawnSync(process.execPath, [fileURLToPath(import.meta.url), "--once", ...args], {
      maxBuffer: 1 << 24,
      timeout: (RUN_SECONDS + 10) * 1000,
    });
    if (run.status === TRAPPED) {
      continue;
    }
    process.stdout.write(run.stdout);
    process.stderr.write(run.stderr);
    process.exit(run.status ?? 125);
  }
  fail(`DOSBox-X trapped in each of ${TRIES} tries`);
}

function loadEmulators() {
  const require = createRequire(import.meta.url);
  try {
    require("emulators");
  } catch {
    return null;
  }
  const emulators = globalThis.emulators;
  emulators.pathPrefix = dirname(require.resolve("emulators")) + "/";
  return emulators;
}

// A fresh copy: the package reads the whole buffer behind a view, and Node's small buffers
// share one.
function file(path, contents) {
  return { path, contents: new Uint8Array(contents) };
}

// The run's files, as lay_out_run.sh lays them out for both emulators; RUN.BAT ends by saying
// it is done, which no program's output says.
function layOut(capture, program, args) {
  const folder = mkdtempSync(join(tmpdir(), "kestrav-dos-"));
  try {
    const laid = spawnSync(fileURLToPath(new URL("lay_out_run.sh", import.meta.url)), [
      folder,
      capture,
      program,
      ...args,
    ]);
    if (laid.status !== 0) {
      process.stderr.write(laid.stderr);
      process.exit(125);
    }
    appendFileSync(join(folder, "RUN.BAT"), `echo ${DONE}\r\n`);
    return readdirSync(folder).map((name) => file(name, readFileSync(join(folder, name))));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function runOnce(cputype, capture, program, ...args) {
  process.on("uncaughtException", (error) => {
    if (error instanceof WebAssembly.RuntimeError && error.message === TRAP) {
      process.exit(TRAPPED);
    }
    fail(String(error?.stack ?? error));
  });
  const emulators = loadEmulators();
  if (emulators === null) {
    fail("the npm package emulators is not installed (npm ci)");
  }
  // DOSBox's own configuration, with the processor asked for.
  const settings = readFileSync(new URL("dosbox.conf", import.meta.url), "latin1");
  if (!/^cputype=386$/m.test(settings)) {
    fail("dosbox.conf names no cputype=386 to replace");
  }
  const dosboxConf = [
    settings.replace(/^cputype=386$/m, `cputype=${cputype}`),
    "[autoexec]",
    "mount c .",
    "c:",
    "RUN.BAT",
    "",
  ].join("\n");
  const ci = await emulators.dosboxXNode([
    { dosboxConf, jsdosConf: { version: "8" } },
    ...layOut(capture, program, args),
  ]);
  const finished = new Promise((resolve) => {
    ci.events().onStdout((message) => message.includes(DONE) && resolve(true));
  });
  const timedOut = new Promise((resolve) => setTimeout(resolve, RUN_SECONDS * 1000, false));
  if (!(await Promise.race([finished, timedOut]))) {
    fail(`the program did not end within ${RUN_SECONDS} seconds`);
  }
  const read = async (name) => Buffer.from(await ci.fsReadFile(name));
  const status = (await read("STATUS.TXT")).toString("latin1");
  if (!/^[0-9]+$/.test(status)) {
    fail("the program did not run");
  }
  const [output, error] = [await read("OUT.TXT"), await read("ERR.TXT")];
  await ci.exit();
  process.stdout.write(output);
  process.stderr.write(error, () => process.exit(Number(status)));
}
