// The page for every reader, as the audits see it: axe-core, in the light and the dark scheme,
// and Lighthouse.
import { createRequire } from "node:module";
import { lighthouseReport } from "../../../tools/browser/lighthouse.mjs";

const AXE = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// axe-core finds nothing in the light or the dark scheme.
export async function checkAxe({ browser, origin, fail }) {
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
}

// Lighthouse gives 100 for accessibility, best practices and SEO. Its performance score, which
// hangs on the machine's load, is no test's: the page's benchmark prints it.
export async function checkLighthouse({ browser, origin, fail }) {
  const categories = ["accessibility", "best-practices", "seo"];
  const lhr = await lighthouseReport(browser, `${origin}/?size=1M`, categories);
  for (const category of categories) {
    const score = lhr.categories[category].score;
    console.log(`Lighthouse ${category}: ${Math.round(score * 100)}`);
    if (score < 1) {
      const failed = Object.values(lhr.audits).filter(
        (audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary",
      );
      fail(`Lighthouse ${category} ${score}: ${failed.map((audit) => audit.id).join(", ")}`);
    }
  }
}
