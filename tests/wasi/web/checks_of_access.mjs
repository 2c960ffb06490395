// The page for every reader: it reflows to any width and text size, reads as it should in the
// accessibility tree, holds to its own strict content security policy, which the browser
// enforces, and passes axe-core and Lighthouse.
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { join } from "node:path";
import lighthouse from "lighthouse";
import { serve } from "./browser.mjs";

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

// What the browser refuses the page under its policy: a script or a style written into the
// page, a string run as a script, and a connection, an image or a frame from elsewhere, each
// reported as a violation, which it waits for, as many as there are to come (or ten seconds,
// which only a refusal that never comes takes). The page's own files and its module run all
// the same.
async function refused(page, elsewhere, count) {
  return page.evaluate(async (elsewhere, count) => {
    const violations = new Set();
    let allReported;
    const reported = new Promise((resolve) => (allReported = resolve));
    document.addEventListener("securitypolicyviolation", (event) => {
      violations.add(event.effectiveDirective);
      if (violations.size >= count) {
        allReported();
      }
    });
    const script = document.createElement("script");
    script.textContent = "window.inlineScriptRan = true;";
    document.head.append(script);
    setTimeout("window.stringTimerRan = true;", 0);
    const styled = document.createElement("p");
    styled.setAttribute("style", "display: none");
    document.body.append(styled);
    const hiddenByStyle = getComputedStyle(styled).display === "none";
    let fetched = false;
    try {
      await fetch(elsewhere);
      fetched = true;
    } catch {}
    const image = new Image();
    const loaded = await new Promise((resolve) => {
      image.onload = () => resolve(true);
      image.onerror = () => resolve(false);
      image.src = elsewhere + "icon.svg";
    });
    const frame = document.createElement("iframe");
    frame.src = elsewhere;
    document.body.append(frame);
    await Promise.race([reported, new Promise((resolve) => setTimeout(resolve, 10000))]);
    return {
      ran: [
        window.inlineScriptRan === true && "an inline script",
        window.stringTimerRan === true && "a timer's string as a script",
        hiddenByStyle && "an inline style",
        fetched && "a fetch from elsewhere",
        loaded && "an image from elsewhere",
      ].filter(Boolean),
      violations: [...violations].sort(),
    };
  }, elsewhere, count);
}

const VIOLATIONS = ["connect-src", "frame-src", "img-src", "script-src", "script-src-elem",
  "style-src-attr"];

// The policy stands in the page itself, which holds no inline style or script and no data: URL.
// Under it, as the page states it and as the same policy sent as a header, the browser refuses
// all that the policy forbids, and the page still answers as the command line does.
export async function checkPolicy({ browser, folder, origin, expected, fail, report }) {
  const html = await readFile(join(folder, "index.html"), "utf8");
  if (/<style|\sstyle=|data:|<script(?![^>]*\ssrc=)/.test(html)) {
    fail("the page holds an inline style or script, or a data: URL");
  }
  const elsewhere = await serve(folder);
  const other = elsewhere.origin.replace("127.0.0.1", "localhost") + "/";
  // The browser logs each refusal as an error, so these pages are opened without open()'s watch.
  const visit = async (at) => {
    const page = await browser.newPage();
    await page.goto(at + "/?size=1M", { waitUntil: "networkidle0" });
    return page;
  };
  const stated = await visit(origin);
  const policy = await stated.$eval(
    'meta[http-equiv="Content-Security-Policy"]',
    (meta) => meta.content,
  );
  await stated.close();
  const strict = await serve(folder, { "Content-Security-Policy": policy });
  for (const [how, server] of [["in the page", origin], ["as a header", strict.origin]]) {
    const page = await visit(server);
    if ((await report(page)) !== expected("1M")) {
      fail(`with the policy ${how}, the report for 1M is not the command line's`);
    }
    const { ran, violations } = await refused(page, other, VIOLATIONS.length);
    if (ran.length !== 0 || JSON.stringify(violations) !== JSON.stringify(VIOLATIONS)) {
      fail(`with the policy ${how}, the browser let through ${ran.join(", ") || "nothing"} and ` +
        `reported ${violations.join(", ")}`);
    }
    await page.close();
  }
  strict.close();
  elsewhere.close();
}

// What the browser's accessibility tree makes of the page, as a screen reader reads it: the
// announcement is a polite live region, and the report's table is named by its caption, the
// total.
export async function checkAccessibilityTree({ browser, origin, expected, fail, open }) {
  const page = await open(browser, origin, "/?size=1M");
  const session = await page.createCDPSession();
  const { root } = await session.send("DOM.getDocument");
  const node = async (selector) => {
    const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const { nodes } = await session.send("Accessibility.getPartialAXTree", {
      nodeId,
      fetchRelatives: false,
    });
    return nodes[0];
  };
  const properties = (await node("#announcement")).properties ?? [];
  const live = properties.find((property) => property.name === "live");
  if (live?.value.value !== "polite") {
    fail(`the announcement is a live region ${JSON.stringify(live?.value.value ?? "of no kind")}`);
  }
  const table = await node("#spoken table");
  const total = expected("1M").split("\n").find((line) => line.includes("Total")).trim();
  const name = table.name?.value.replace(/\s+/g, " ");
  if (table.role?.value !== "table" || name !== total.replace(/\s+/g, " ")) {
    fail(`the report's table is a ${table.role?.value} named ${JSON.stringify(name)}`);
  }
  await page.close();
}

// Lighthouse's report on the page at the address, in the browser given, for the categories named.
export async function lighthouseReport(browser, address, categories) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(address, { port, logLevel: "error", onlyCategories: categories });
  return lhr;
}

// axe-core finds nothing in the light or the dark scheme, and Lighthouse gives 100 for
// accessibility, best practices and SEO. Its performance score, which hangs on the machine's
// load, is no test's: the page's benchmark prints it.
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
