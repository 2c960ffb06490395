// The web page's figures: the size of kestrav.wasm and of all the page's files, and the median
// time of one calculation in headless Chromium, from the input to the report, over 1,000.
//   node bench/page.mjs WEB_FOLDER
import { readdir, stat } from "node:fs/promises";
import { join, resolve } from "node:path";
import { launch, serve } from "../tests/web/browser.mjs";

const RUNS = 1000;
const folder = resolve(process.argv[2]);
let total = 0;
for (const file of await readdir(folder)) {
  total += (await stat(join(folder, file))).size;
}
console.log(`kestrav.wasm: ${(await stat(join(folder, "kestrav.wasm"))).size} bytes (budget 32768)`);
console.log(`the page's files: ${total} bytes (budget 49152)`);

const server = await serve(folder);
const browser = await launch();
const page = await browser.newPage();
await page.goto(server.origin + "/", { waitUntil: "networkidle0" });
const times = await page.evaluate((runs) => {
  const input = document.getElementById("size");
  const report = document.getElementById("report");
  const taken = [];
  for (let run = 0; run < runs; ++run) {
    input.value = `${run}M`;
    const start = performance.now();
    input.dispatchEvent(new Event("input"));
    if (!report.textContent.includes("Total bytes")) {
      throw new Error("no report");
    }
    taken.push(performance.now() - start);
  }
  return taken.sort((a, b) => a - b);
}, RUNS);
await browser.close();
server.close();
console.log(`one calculation: ${times[RUNS / 2].toFixed(3)} ms, the median of ${RUNS} (budget 1 ms)`);
