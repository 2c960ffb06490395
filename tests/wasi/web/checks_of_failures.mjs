// A message for every way the page can fail, each in words that wrap at 320 px: scripts off, the
// page opened as a file, and a missing or a broken kestrav.wasm, named with the HTTP status.
import { cp, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { serve } from "../../../tools/browser/browser.mjs";

// The shown text of the message, where it fits the 320 px window; "" where none shows.
async function messageAt320(page, selector) {
  await page.setViewport({ width: 320, height: 640 });
  return page.evaluate((selector) => {
    const message = [...document.querySelectorAll(selector)].find((element) => element.offsetParent);
    const width = document.documentElement.clientWidth;
    const fits = message && message.getBoundingClientRect().right <= width &&
      document.documentElement.scrollWidth <= width;
    return fits ? message.textContent.replace(/\s+/g, " ") : "";
  }, selector);
}

async function checkBrokenModule(browser, folder, fail, contents, words, absent) {
  const copy = await mkdtemp(join(tmpdir(), "kestrav-page-"));
  let server = null;
  try {
    await cp(folder, copy, { recursive: true });
    await rm(join(copy, "kestrav.wasm"));
    if (contents !== null) {
      await writeFile(join(copy, "kestrav.wasm"), contents);
    }
    server = await serve(copy);
    const page = await browser.newPage();
    await page.goto(server.site + "/", { waitUntil: "networkidle0" });
    const text = await messageAt320(page, "#message");
    if (!words.every((word) => text.includes(word)) || absent.some((word) => text.includes(word))) {
      fail(`with ${contents === null ? "no" : "a broken"} kestrav.wasm the message is ${JSON.stringify(text)}`);
    }
    await page.close();
  } finally {
    server?.close();
    await rm(copy, { recursive: true, force: true });
  }
}

export async function checkFailures({ browser, folder, origin, fail }) {
  const quiet = await browser.newPage();
  await quiet.setJavaScriptEnabled(false);
  await quiet.goto(origin + "/", { waitUntil: "networkidle0" });
  if (!(await messageAt320(quiet, "noscript p, p.message")).includes("needs JavaScript")) {
    fail("with scripts off, the page does not say it needs them");
  }
  await quiet.close();

  const file = await browser.newPage();
  await file.goto(pathToFileURL(join(folder, "index.html")).href, { waitUntil: "load" });
  if (!(await messageAt320(file, "#message")).includes("python3 -m http.server")) {
    fail("opened as a file, the page does not say to serve its folder");
  }
  await file.close();

  // A missing module is no broken one: the server's answer says what happened.
  await checkBrokenModule(browser, folder, fail, null, ["HTTP 404"], ["not a WebAssembly module"]);
  await checkBrokenModule(
    browser,
    folder,
    fail,
    "<html>not found</html>",
    ["HTTP 200", "not a WebAssembly module"],
    [],
  );
}
