// The web page's figures, printed, never checked (a time hangs on the machine's load): the median
// time of one calculation in headless Chromium, from the input to the report, over 1,000, and
// Lighthouse's performance score. The build checks the sizes of the module and the page against
// their budgets.
//   node bench/page.mjs WEB_FOLDER
import { resolve } from "node:path";
import { launch, serve } from "../tools/browser/browser.mjs";
import { lighthouseReport } from "../tools/browser/lighthouse.mjs";

const RUNS = 1000;
const folder = resolve(process.argv[2]);
const server = await serve(folder);
const browser = await launch();
const page = await browser.newPage();
await page.goto(server.site + "/", { waitUntil: "networkidle0" });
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
const lhr = await lighthouseReport(browser, `${server.site}/?size=1M`, ["performance"]);
await browser.close();
server.close();
console.log(`one calculation: ${times[RUNS / 2].toFixed(3)} ms, the median of ${RUNS}`);
console.log(`Lighthouse performance: ${Math.round(lhr.categories.performance.score * 100)}`);
