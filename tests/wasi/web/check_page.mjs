// Checks the web page in headless Chromium against the command line: every case of the table of
// cases that every way of running the program passes (cases.txt) that gives the program one
// argument, as its text is typed or pasted into the input, must make #report exactly its golden
// file, and the table a screen reader reads its figures. What the page alone does is checked
// against what the native program writes for the same text: a long paste, the address, which
// must bring back any text typed and open a shared ?size= link on it, and the live region. The
// page must ask for nothing outside its own origin and log no error. The checks of access,
// offline use and failures are in checks_of_access.mjs, checks_offline.mjs and
// checks_of_failures.mjs.
//   node check_page.mjs WEB_FOLDER NATIVE_KESTRAV VERSION CASES GOLDEN_FOLDER [SCREENSHOT.png]
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { launch, serve } from "./browser.mjs";
import {
  checkAccessibilityTree,
  checkAudits,
  checkPolicy,
  checkReflow,
} from "./checks_of_access.mjs";
import { checkFailures } from "./checks_of_failures.mjs";
import { checkOffline } from "./checks_offline.mjs";

const [folder, native] = process.argv.slice(2, 4).map((path) => resolve(path));
const [version, casesFile, goldens] = process.argv.slice(4, 7);
const screenshot = process.argv[7] && resolve(process.argv[7]);
const failures = [];
const fail = (message) => failures.push(message);

// What the native program writes for the text; a run that ends otherwise than with a report, the
// usage text or a refusal (status 0, 1 or 2) stops the test, as the reference itself failed.
function expected(text) {
  const run = spawnSync(native, [text], { encoding: "utf8" });
  if (run.error || ![0, 1, 2].includes(run.status)) {
    const why = run.error?.message ?? `status ${run.status ?? run.signal}: ${run.stderr}`;
    throw new Error(`the reference program ${native} failed for ${JSON.stringify(text)}: ${why}`);
  }
  return run.stdout;
}

// The cases of cases.txt with one argument, each { name, text, golden }: a row is the case's
// name, its status, its golden file (- for none), and then, each in double quotes, the line
// standard error must hold and the arguments.
const cases = readFileSync(casesFile, "utf8")
  .split("\n")
  .filter((row) => /^[a-z]/.test(row))
  .flatMap((row) => {
    const [, name, golden, quoted] = row.match(/^([a-z_0-9]+) +[0-9]+ +([^ ]+) +(".*")$/);
    const args = quoted.match(/"[^"]*"/g).slice(1).map((field) => field.slice(1, -1));
    if (args.length !== 1) {
      return [];
    }
    const written = golden === "-" ? "" : readFileSync(join(goldens, golden), "utf8");
    return [{ name, text: args[0], golden: written }];
  });
// A text of printable ASCII is typed key by key; any other is pasted, as a keyboard could not
// type it into one field.
const typable = (text) => /^[ -~]+$/.test(text);
// Texts the address must bring back as typed on a reload.
const kept = ["1M&x=2", "+7", "50%", "%41", "#5", "a+b=c&d#e", "  7  ", "?size=2M"];

// Opens the page with every request outside its origin, console error and uncaught exception
// counted as a failure. Request interception bypasses the service worker, so a page that is to
// be served by it is opened with intercept false.
async function open(browser, origin, path, { intercept = true } = {}) {
  const page = await browser.newPage();
  page.on("console", (message) => message.type() === "error" && fail(`console: ${message.text()}`));
  page.on("pageerror", (error) => fail(`uncaught: ${error.message}`));
  if (intercept) {
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (new URL(request.url()).origin !== origin) {
        fail(`the page asked for ${request.url()}`);
        request.abort();
      } else {
        request.continue();
      }
    });
  }
  await page.goto(origin + path, { waitUntil: "networkidle0" });
  await ready(page);
  return page;
}

// Waits until the page has loaded its module and written its first report (the usage text, where
// the address names no size), after which each input is answered at once.
const ready = (page) =>
  page.waitForFunction(() => document.getElementById("report").textContent !== "");

const report = (page) => page.$eval("#report", (element) => element.textContent);

// Pastes the text into the input whole, as one input event.
const paste = (page, text) =>
  page.$eval(
    "#size",
    (input, value) => {
      input.value = value;
      input.dispatchEvent(new Event("input"));
    },
    text,
  );

// The table's headings and cells, row by row, against the figures of the program's own rows.
async function checkTable(page, text, output) {
  const rows = await page.$$eval("#spoken tr", (trs) =>
    trs.map((tr) => [...tr.children].map((cell) => cell.textContent)),
  );
  const lines = output.split("\n").slice(3, -1);
  const figures = lines.map((line) => line.trim().split(/\s+/));
  const heads = ["Speed (bps)", "Hours", "Minutes", "Seconds"];
  if (JSON.stringify(rows) !== JSON.stringify([heads, ...figures])) {
    fail(`${JSON.stringify(text)}: the table reads ${JSON.stringify(rows).slice(0, 200)}`);
  }
}

async function checkCases(browser, origin) {
  const page = await open(browser, origin, "/");
  await page.setOfflineMode(true);
  const announced = await page.evaluateHandle(() => {
    const changes = { count: 0 };
    new MutationObserver(() => ++changes.count).observe(document.getElementById("announcement"), {
      childList: true,
      characterData: true,
      subtree: true,
    });
    return changes;
  });
  for (const { name, text, golden } of cases) {
    if (typable(text)) {
      await page.$eval("#size", (input) => (input.value = ""));
      await page.type("#size", text);
      await page.keyboard.press("Enter");
      const shared = new URL(page.url()).searchParams.get("size");
      if (shared !== text) {
        fail(`${name}, typed: the address holds ${JSON.stringify(shared)}`);
      }
    } else {
      await paste(page, text);
    }
    if ((await report(page)) !== golden) {
      fail(`${name}: the report differs from ${JSON.stringify(golden.slice(0, 60))}`);
    }
    if (golden.includes("Total bytes")) {
      await checkTable(page, name, golden);
    } else if ((await page.$$("#spoken section[aria-label=Refused]")).length !== 1) {
      fail(`${name}: the refusal is not read as one`);
    }
  }
  // Typing without a pause announces once, after it, a short sentence.
  await page.evaluate((changes) => (changes.count = 0), announced);
  await page.$eval("#size", (input) => (input.value = ""));
  await page.type("#size", "2M");
  await page.waitForFunction((changes) => changes.count > 0, {}, announced);
  const sentence = await page.$eval("#announcement", (element) => element.textContent);
  const changes = await page.evaluate((changes) => changes.count, announced);
  if (sentence !== "Total bytes:  2097152" || changes !== 1) {
    fail(`typing 2M announced ${changes} times, last ${JSON.stringify(sentence)}`);
  }
  // Past 2,000 characters the address lets go of the input, so that a reload still loads.
  const long = "1".repeat(100000);
  await paste(page, long);
  if ((await report(page)) !== expected(long)) {
    fail(`pasted ${long.length} characters: the report differs from the command line's`);
  }
  if (new URL(page.url()).searchParams.has("size")) {
    fail(`after a paste of ${long.length} characters the address is ${page.url().length} long`);
  }
  const hint = await page.$eval("#size", (input) =>
    document.getElementById(input.getAttribute("aria-describedby"))?.textContent ?? "",
  );
  if (!hint.includes("700M")) {
    fail("the input is not described by the hint");
  }
  await page.close();
}

// What the address holds comes back as typed, blanks, '+', '&', '%' and '#' too.
async function checkRoundTrip(browser, origin) {
  const page = await open(browser, origin, "/");
  for (const text of kept) {
    await page.$eval("#size", (input) => (input.value = ""));
    await page.type("#size", text);
    await page.waitForFunction(
      (text) => new URLSearchParams(window.location.search).get("size") === text,
      {},
      text,
    );
    await page.reload({ waitUntil: "networkidle0" });
    await ready(page);
    const value = await page.$eval("#size", (input) => input.value);
    if (value !== text || (await report(page)) !== expected(text)) {
      fail(`typed ${JSON.stringify(text)}: a reload brings back ${JSON.stringify(value)}`);
    }
  }
  await page.close();
}

// Served from a folder of a site, as from its root, the page finds its files beside it.
async function checkBelowFolder(browser) {
  const below = await serve(folder, {}, "/kestrav/");
  try {
    const page = await open(browser, below.origin, "/kestrav/?size=1M");
    if ((await report(page)) !== expected("1M")) {
      fail("served from /kestrav/ of a site, the page does not show the report for 1M");
    }
    await page.close();
  } finally {
    below.close();
  }
}

async function checkLink(browser, origin) {
  const page = await open(browser, origin, "/?size=700M");
  if ((await page.$eval("#size", (input) => input.value)) !== "700M") {
    fail("?size=700M does not fill the input");
  }
  if ((await report(page)) !== expected("700M")) {
    fail("?size=700M does not show its report");
  }
  const footer = await page.$eval("footer", (element) => element.textContent.trim());
  if (footer !== `kestrav ${version}`) {
    fail(`the page names its version as ${JSON.stringify(footer)}, not kestrav ${version}`);
  }
  await page.setViewport({ width: 360, height: 740 });
  if (screenshot) {
    await page.screenshot({ path: screenshot });
  }
  await page.close();
}

const server = await serve(folder);
const browser = await launch();
const context = { browser, folder, origin: server.origin, version, expected, fail, open, report };
try {
  await checkCases(browser, server.origin);
  await checkRoundTrip(browser, server.origin);
  await checkLink(browser, server.origin);
  await checkBelowFolder(browser);
  await checkReflow(context);
  await checkAccessibilityTree(context);
  await checkPolicy(context);
  await checkFailures(context);
  await checkOffline(context);
  await checkAudits(context);
} finally {
  await browser.close();
  server.close();
}
for (const failure of failures) {
  console.log(`FAIL: ${failure}`);
}
console.log(
  `${cases.length} cases, ${kept.length} kept in the address, reflow, the ` +
    "accessibility tree, policy, failures, offline use and audits checked",
);
process.exit(failures.length === 0 ? 0 : 1);
