// Offline and installable: the service worker keeps the page's files from the first visit, so
// that a reload with the network gone still answers; an error the server answers while online
// never takes the place of a kept file; a file changed on the server reaches the
// page by the second load at the latest; the worker's cache is named by the version and drops
// the others; and the manifest names an SVG icon.
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../../tools/browser/browser.mjs";

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Waits until the service worker controls the page.
const controlled = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }),
      );
    }
  });
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Reloads until test holds, at most twice; returns whether it did.
async function byTheSecondLoad(page, test) {
  for (let load = 0; load < 2; ++load) {
    await page.reload({ waitUntil: "networkidle0" });
    if (await test()) {
      return true;
    }
  }
  return false;
}

export async function checkOffline({ browser, folder, version, expected, fail, open, report }) {
  const copy = await mkdtemp(join(tmpdir(), "kestrav-offline-"));
  let server = null;
  let page = null;
  try {
    await cp(folder, copy, { recursive: true });
    server = await serve(copy);
    page = await open(browser, server.site, "/?size=1M", { intercept: false });
    await controlled(page);
    const names = await cacheNames(page);
    if (JSON.stringify(names) !== JSON.stringify([`kestrav-${version}`])) {
      fail(`the worker keeps the page in ${JSON.stringify(names)}`);
    }

    server.down(true);
    const response = await page.reload({ waitUntil: "networkidle0" });
    if (!response?.ok() || (await report(page)) !== expected("1M")) {
      fail("with the network gone, a reload does not bring back the report for 1M");
    }
    server.down(false);

    // The server fails every file while online, the page and each file it keeps; the next load
    // with the network gone still finds the good copies.
    server.answer(500);
    const failed = await browser.newPage();
    await failed.goto(`${server.site}/?size=1M`, { waitUntil: "networkidle0" });
    const answers = await failed.evaluate(async (files) => {
      const statuses = await Promise.all(files.map(async (file) => (await fetch(file)).status));
      return [navigator.serviceWorker.controller !== null, ...new Set(statuses)];
    }, await readdir(copy));
    await failed.close();
    server.answer(null);
    if (JSON.stringify(answers) !== "[true,500]") {
      fail(`while the server fails, the worker and the files answer ${JSON.stringify(answers)}`);
    }
    server.down(true);
    const afterFailure = await page.reload({ waitUntil: "networkidle0" });
    if (!afterFailure?.ok() || (await report(page)) !== expected("1M")) {
      fail("after the server answered 500 for every file, an offline reload does not bring back " +
        "the report for 1M");
    }
    server.down(false);

    const html = await readFile(join(copy, "index.html"), "utf8");
    await writeFile(join(copy, "index.html"), html.replace("</footer>", '<p id="changed"></p></footer>'));
    if (!(await byTheSecondLoad(page, async () => (await page.$("#changed")) !== null))) {
      fail("a page changed on the server does not reach the second load");
    }

    // A new worker drops the caches of its other versions, and only those: another page of the
    // same site keeps its own.
    await page.evaluate(() => Promise.all([caches.open("kestrav-0.0"), caches.open("another-page")]));
    const worker = await readFile(join(copy, "sw.js"), "utf8");
    await writeFile(join(copy, "sw.js"), worker.replace(`"kestrav-${version}"`, '"kestrav-next"'));
    await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
    const left = '["another-page","kestrav-next"]';
    let kept = [];
    for (let tries = 0; tries < 40 && JSON.stringify(kept) !== left; ++tries) {
      await pause(250);
      kept = (await cacheNames(page)).sort();
    }
    if (JSON.stringify(kept) !== left) {
      fail(`after the worker changes, the caches are ${JSON.stringify(kept)}`);
    }

    const manifest = await (await fetch(`${server.site}/manifest.webmanifest`)).json();
    const icon = manifest.icons?.find((entry) => entry.type === "image/svg+xml");
    const drawn = icon && (await fetch(`${server.site}/${icon.src}`)).headers.get("content-type");
    if (!manifest.name || drawn !== "image/svg+xml") {
      fail("the manifest names no SVG icon that the server has");
    }
  } finally {
    await page?.close();
    server?.close();
    await rm(copy, { recursive: true, force: true });
  }
}
