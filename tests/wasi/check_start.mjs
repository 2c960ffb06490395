// Checks that kestrav.wasm asks its runtime for the four functions it needs and no more, and
// what its start-up does where its runtime fails it, with a runtime of the test's own, which can
// fail as no real one is made to: one that gives no arguments, that gives
// their sizes but not the arguments, that claims more arguments than the memory holds, or sizes
// whose sum wraps, ends it with the status of a machine that cannot run kestrav and the reason
// on standard error. (How many writes each text takes under the npm package's command, its
// tests count with strace.)
//   node check_start.mjs KESTRAV.WASM STATUS
import { readFileSync } from "node:fs";

const [path, cannotRunStatus] = process.argv.slice(2);
const module = await WebAssembly.compile(readFileSync(path));
const failures = [];

const needed = ["args_get", "args_sizes_get", "fd_write", "proc_exit"];
const imported = WebAssembly.Module.imports(module).map(({ module, name }) => `${module}.${name}`);
if (imported.join() !== needed.map((name) => `wasi_snapshot_preview1.${name}`).join()) {
  failures.push(`the module imports ${imported.join(", ")}, not ${needed.join(", ")}`);
} else {
  console.log(`the module imports ${needed.join(", ")} alone`);
}

// The module with a runtime of the test's own, whose argument sizes are those given, or an error
// where they are null, and which gives no arguments: its status and what it writes to standard
// error.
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
  ["a runtime that gives the sizes but not the arguments", [2, 16],
    "kestrav: the runtime gives no arguments\n"],
  ["arguments larger than the memory", [2, 0xfffffff0], "kestrav: not enough memory\n"],
  ["sizes whose sum wraps", [2, 0xfffffff8], "kestrav: not enough memory\n"],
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
