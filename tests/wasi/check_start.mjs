// Checks what kestrav.wasm's start-up promises. Under node:wasi, through the imports the npm
// package's command hands it, the usage text, a report and a refusal each leave in one write to
// standard output, and nothing goes to standard error. A runtime that gives no arguments, or too
// little memory for them, ends it with the status of a machine that cannot run kestrav and the
// reason on standard error.
//   node check_start.mjs KESTRAV.WASM STATUS
import { openSync, readFileSync } from "node:fs";
import { WASI } from "node:wasi";

const [path, cannotRunStatus] = process.argv.slice(2);
const module = await WebAssembly.compile(readFileSync(path));
const failures = [];

// The module under node:wasi, its standard streams into /dev/null, with every fd_write counted.
async function writesOf(args) {
  const discard = openSync("/dev/null", "w");
  const wasi = new WASI({
    version: "preview1",
    args: ["kestrav", ...args],
    stdout: discard,
    stderr: discard,
    returnOnExit: true,
  });
  const writes = { 1: 0, 2: 0 };
  const imports = {
    ...wasi.wasiImport,
    fd_write: (fd, ...rest) => {
      writes[fd] = (writes[fd] ?? 0) + 1;
      return wasi.wasiImport.fd_write(fd, ...rest);
    },
  };
  const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: imports });
  return { status: wasi.start(instance), writes };
}

for (const [name, args, status] of [["the usage text", [], 1], ["a report", ["1M"], 0],
    ["a refusal", ["2001M"], 2]]) {
  const run = await writesOf(args);
  const seen = `status ${run.status}, writes to standard output: ${run.writes[1]}, ` +
    `to standard error: ${run.writes[2]}`;
  if (run.status !== status || run.writes[1] !== 1 || run.writes[2] !== 0) {
    failures.push(`${name}: ${seen}`);
  } else {
    console.log(`${name}: ${seen}`);
  }
}

// The module with a runtime of the test's own, whose argument sizes are those given, or an error
// where they are null: its status and what it writes to standard error.
function withArguments(sizes) {
  let memory;
  let status;
  let stderr = "";
  const imports = {
    args_sizes_get(count, bytes) {
      if (sizes === null) {
        return 52; // ENOSYS
      }
      new DataView(memory.buffer).setUint32(count, sizes[0], true);
      new DataView(memory.buffer).setUint32(bytes, sizes[1], true);
      return 0;
    },
    args_get: () => 52,
    fd_write(fd, vectors, count, written) {
      const view = new DataView(memory.buffer);
      let total = 0;
      for (let index = 0; index < count; ++index) {
        const start = view.getUint32(vectors + 8 * index, true);
        const length = view.getUint32(vectors + 8 * index + 4, true);
        if (fd === 2) {
          stderr += Buffer.from(memory.buffer, start, length).toString();
        }
        total += length;
      }
      view.setUint32(written, total, true);
      return 0;
    },
    fd_fdstat_get: () => 8,
    fd_seek: () => 70,
    fd_close: () => 0,
    proc_exit(code) {
      status = code;
      throw new Error("exit");
    },
  };
  const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
  memory = instance.exports.memory;
  try {
    instance.exports._start();
  } catch (error) {
    if (status === undefined) {
      throw error;
    }
  }
  return { status, stderr };
}

for (const [name, sizes, reason] of [
  ["a runtime that gives no arguments", null, "kestrav: the runtime gives no arguments\n"],
  ["arguments larger than the memory", [2, 0xfffffff0], "kestrav: not enough memory\n"],
  ["more arguments than the memory holds", [0x40000000, 16], "kestrav: not enough memory\n"],
]) {
  const run = withArguments(sizes);
  const seen = `status ${run.status}, ${JSON.stringify(run.stderr)} on standard error`;
  if (run.status !== Number(cannotRunStatus) || run.stderr !== reason) {
    failures.push(`${name}: ${seen}`);
  } else {
    console.log(`${name}: ${seen}`);
  }
}

for (const failure of failures) {
  console.log(`FAIL: ${failure}`);
}
process.exit(failures.length === 0 ? 0 : 1);
