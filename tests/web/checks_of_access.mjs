// The page for every reader: it reflows to any width and text size, holds to its own strict
// content security policy, and passes axe-core and Lighthouse.
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { join } from "node:path";
import lighthouse from "lighthouse";
import { serve } from "./browser.mjs";

export const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
const AXE = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// At 320 CSS px, with the default font at 200%, and at 400% zoom of a 1280 px window, the page
// never scrolls sideways, the input and the button lie inside the window, and only the
// report's own box may scroll.
export async function checkReflow({ browser, origin, open, fail }) {
  const cases = [
    { name: "320 px", width: 320, scale: 1, font: null },
    { name: "the default font at 32 px", width: 320, scale: 1, font: { standard: 32, fixed: 26 } },
    { name: "400% zoom of 1280 px", width: 1280 / 4, scale: 4, font: null },
  ];
  for (const { name, width, scale, font } of cases) {
    const page = await open(browser, origin, "/?size=2000M");
    await page.setViewport({ width, height: 640, deviceScaleFactor: scale });
    if (font) {
      const session = await page.createCDPSession();
      await session.send("Page.setFontSizes", { fontSizes: font });
    }
    const outside = await page.evaluate((font) => {
      const window_width = document.documentElement.clientWidth;
      const found = [];
      const size = getComputedStyle(document.body).fontSize;
      if (font && size !== `${font.standard}px`) {
        found.push(`the text is ${size}, not ${font.standard}px`);
      }
      if (document.documentElement.scrollWidth > window_width) {
        found.push(`the page is ${document.documentElement.scrollWidth} px wide`);
      }
      for (const selector of ["#size", "button", "#report", "h1", "#hint"]) {
        const box = document.querySelector(selector).getBoundingClientRect();
        if (box.left < 0 || box.right > window_width) {
          found.push(`${selector} reaches ${box.left} to ${box.right}`);
        }
      }
      return found;
    }, font);
    for (const what of outside) {
      fail(`at ${name}: ${what}`);
    }
    await page.close();
  }
}

// The policy stands in the page itself, which holds no inline style or script and no data: URL;
// the page works under it, and under the same policy sent as a header.
export async function checkPolicy({ browser, folder, expected, fail, open, report }) {
  const html = await readFile(join(folder, "index.html"), "utf8");
  const meta = html.match(/http-equiv="Content-Security-Policy"\s+content="([^"]*)"/);
  if (meta?.[1] !== POLICY) {
    fail(`the page's policy is ${JSON.stringify(meta?.[1])}`);
  }
  if (/<style|\sstyle=|data:|<script(?![^>]*\ssrc=)/.test(html)) {
    fail("the page holds an inline style or script, or a data: URL");
  }
  const strict = await serve(folder, { "Content-Security-Policy": POLICY });
  const page = await open(browser, strict.origin, "/?size=1M");
  if ((await report(page)) !== expected("1M")) {
    fail("with the policy as a header, the report for 1M is not the command line's");
  }
  await page.close();
  strict.close();
}

// axe-core finds nothing in the light or the dark scheme, and Lighthouse gives 100 for
// accessibility, best practices and SEO, and at least 90 for performance.
export async function checkAudits({ browser, origin, fail }) {
  for (const scheme of ["light", "dark"]) {
    const page = await browser.newPage();
    await page.setBypassCSP(true);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    await page.goto(`${origin}/?size=1M`, { waitUntil: "networkidle0" });
    await page.addScriptTag({ path: AXE });
    const violations = await page.evaluate(async () =>
      (await window.axe.run()).violations.map((violation) => violation.id),
    );
    if (violations.length !== 0) {
      fail(`axe-core, ${scheme} scheme: ${violations.join(", ")}`);
    }
    await page.close();
  }
  const port = Number(new URL(browser.wsEndpoint()).port);
  const categories = { accessibility: 1, "best-practices": 1, seo: 1, performance: 0.9 };
  const { lhr } = await lighthouse(`${origin}/?size=1M`, {
    port,
    logLevel: "error",
    onlyCategories: Object.keys(categories),
  });
  for (const [category, least] of Object.entries(categories)) {
    const score = lhr.categories[category].score;
    console.log(`Lighthouse ${category}: ${Math.round(score * 100)}`);
    if (score < least) {
      const failed = Object.values(lhr.audits).filter(
        (audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary",
      );
      fail(`Lighthouse ${category} ${score}: ${failed.map((audit) => audit.id).join(", ")}`);
    }
  }
}
