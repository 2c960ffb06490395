#!/usr/bin/env node
// The kestrav command for Node.js: runs kestrav.wasm, which lies beside this file, as a WASI
// preview1 command with this process's arguments, standard streams and exit status, so that it
// writes and ends exactly as the program does where it is built natively. Node.js warns on
// standard error that its WASI is experimental; that warning alone is held back, as kestrav
// writes nothing there but the reason for a failed write.
import { readFile } from "node:fs/promises";
import process from "node:process";

const emitWarning = process.emitWarning;
process.emitWarning = function (warning, ...rest) {
  const type = typeof rest[0] === "string" ? rest[0] : rest[0]?.type;
  if (type === "ExperimentalWarning" && String(warning?.message ?? warning).includes("WASI")) {
    return;
  }
  emitWarning.call(this, warning, ...rest);
};
const { WASI } = await import("node:wasi");

const wasi = new WASI({
  version: "preview1",
  args: ["kestrav", ...process.argv.slice(2)],
  returnOnExit: true,
});
const program = await WebAssembly.compile(await readFile(new URL("kestrav.wasm", import.meta.url)));
process.exitCode = wasi.start(await WebAssembly.instantiate(program, wasi.getImportObject()));
