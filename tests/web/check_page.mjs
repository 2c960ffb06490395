// Checks the web page in headless Chromium against the command line: for each case typed (or
// pasted) into the input, #report must hold exactly what the native build writes to standard
// output for that text as its one argument, offline once the page is loaded. Also checks a
// shared ?size= link, the phone width, that a missing or a broken kestrav.wasm shows a message,
// and that the page asks for nothing outside its own origin and logs no error.
//   node check_page.mjs WEB_FOLDER NATIVE_KESTRAV [SCREENSHOT.png]
import { spawnSync } from "node:child_process";
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { launch, serve } from "./browser.mjs";

const [folder, native, screenshot] = process.argv.slice(2).map((path) => resolve(path));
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

// Cases typed key by key, and cases pasted whole (what a keyboard cannot type into one field).
const typed = ["1M", "700M", "2000M", "2001M", "-5", "10KB", "5KM", "1.5M", "5K ", " 7", "abc", "K"];
const pasted = [
  "",
  "1".repeat(100000),
  "\t64K",
  "1\u00a0M",
  "\uff11\uff12",
  "1\u212a",
  "2M \u{1F680}",
  "\u{1F680}",
];

// Opens the page with every request outside its origin, console error and uncaught exception
// counted as a failure.
async function open(browser, origin, path) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (new URL(request.url()).origin !== origin && !request.url().startsWith("data:")) {
      fail(`the page asked for ${request.url()}`);
      request.abort();
    } else {
      request.continue();
    }
  });
  page.on("console", (message) => message.type() === "error" && fail(`console: ${message.text()}`));
  page.on("pageerror", (error) => fail(`uncaught: ${error.message}`));
  await page.goto(origin + path, { waitUntil: "networkidle0" });
  return page;
}

const report = (page) => page.$eval("#report", (element) => element.textContent);

async function checkCases(browser, origin) {
  const page = await open(browser, origin, "/");
  await page.setOfflineMode(true);
  for (const text of typed) {
    await page.$eval("#size", (input) => (input.value = ""));
    await page.type("#size", text);
    await page.keyboard.press("Enter");
    if ((await report(page)) !== expected(text)) {
      fail(`typed ${JSON.stringify(text)}: the report differs from the command line's`);
    }
    const shared = new URL(page.url()).searchParams.get("size");
    if (shared !== text) {
      fail(`typed ${JSON.stringify(text)}: the address holds ${JSON.stringify(shared)}`);
    }
  }
  for (const text of pasted) {
    await page.$eval("#size", (input, value) => {
      input.value = value;
      input.dispatchEvent(new Event("input"));
    }, text);
    if ((await report(page)) !== expected(text)) {
      fail(`pasted ${JSON.stringify(text.slice(0, 20))}: the report differs from the command line's`);
    }
  }
  if (!(await page.$eval("#report", (element) => element.getAttribute("aria-live")))) {
    fail("the report is not announced to screen readers");
  }
  await page.close();
}

async function checkLink(browser, origin) {
  const page = await open(browser, origin, "/?size=700M");
  if ((await page.$eval("#size", (input) => input.value)) !== "700M") {
    fail("?size=700M does not fill the input");
  }
  if ((await report(page)) !== expected("700M")) {
    fail("?size=700M does not show its report");
  }
  await page.setViewport({ width: 360, height: 740 });
  const widths = await page.evaluate(() => [
    document.documentElement.scrollWidth,
    document.getElementById("report").scrollWidth,
    document.getElementById("report").clientWidth,
  ]);
  if (widths[0] > 360 || widths[1] > widths[2]) {
    fail(`at 360 px the page scrolls sideways (${widths.join(", ")})`);
  }
  if (screenshot) {
    await page.screenshot({ path: screenshot });
  }
  await page.close();
}

// Without kestrav.wasm, or with one that is not WebAssembly, the page says so.
async function checkMissingModule(browser, broken) {
  const copy = await mkdtemp(join(tmpdir(), "kestrav-page-"));
  await cp(folder, copy, { recursive: true });
  await rm(join(copy, "kestrav.wasm"));
  if (broken) {
    await writeFile(join(copy, "kestrav.wasm"), "<html>not found</html>");
  }
  const server = await serve(copy);
  const page = await browser.newPage();
  await page.goto(server.origin + "/", { waitUntil: "networkidle0" });
  const text = await report(page);
  if (!text.includes("could not be loaded")) {
    fail(`with ${broken ? "a broken" : "no"} kestrav.wasm the report shows ${JSON.stringify(text)}`);
  }
  await page.close();
  server.close();
  await rm(copy, { recursive: true });
}

const server = await serve(folder);
const browser = await launch();
try {
  await checkCases(browser, server.origin);
  await checkLink(browser, server.origin);
  await checkMissingModule(browser, false);
  await checkMissingModule(browser, true);
} finally {
  await browser.close();
  server.close();
}
for (const failure of failures) {
  console.log(`FAIL: ${failure}`);
}
console.log(`${typed.length + pasted.length} cases offline, a shared link, a missing and a broken module`);
process.exit(failures.length === 0 ? 0 : 1);
