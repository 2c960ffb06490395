// What the page's checks share: what the native program writes, the page opened under watch
// (every request outside its origin, console error and uncaught exception a failure), its first
// report awaited, its report read, and a text pasted into its input.
import { spawnSync } from "node:child_process";

// What the native program writes for the text; a run that ends otherwise than with a report, the
// usage text or a refusal (status 0, 1 or 2) stops the test, as the reference itself failed.
export function writes(native, text) {
  const run = spawnSync(native, [text], { encoding: "utf8" });
  if (run.error || ![0, 1, 2].includes(run.status)) {
    const why = run.error?.message ?? `status ${run.status ?? run.signal}: ${run.stderr}`;
    throw new Error(`the reference program ${native} failed for ${JSON.stringify(text)}: ${why}`);
  }
  return run.stdout;
}

// Opens the page at the site's address given, with every request outside its folder there,
// console error and uncaught exception counted as a failure. Request interception bypasses the
// service worker, so a page that is to be served by it is opened with intercept false.
export async function open(fail, browser, site, path, { intercept = true } = {}) {
  const folder = site + "/";
  const page = await browser.newPage();
  page.on("console", (message) => message.type() === "error" && fail(`console: ${message.text()}`));
  page.on("pageerror", (error) => fail(`uncaught: ${error.message}`));
  if (intercept) {
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      if (!request.url().startsWith(folder)) {
        fail(`the page asked for ${request.url()}, outside its folder`);
        request.abort();
      } else {
        request.continue();
      }
    });
  }
  await page.goto(site + path, { waitUntil: "networkidle0" });
  await ready(page);
  return page;
}

// Waits until the page has loaded its module and written its first report (the usage text, where
// the address names no size), after which each input is answered at once, or has said that it
// could not.
export const ready = (page) =>
  page.waitForFunction(
    () => document.getElementById("report").textContent !== "" ||
      !document.getElementById("message").hidden,
  );

export const report = (page) => page.$eval("#report", (element) => element.textContent);

// Pastes the text into the input whole, as one input event.
export const paste = (page, text) =>
  page.$eval(
    "#size",
    (input, value) => {
      input.value = value;
      input.dispatchEvent(new Event("input"));
    },
    text,
  );
