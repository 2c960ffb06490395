// The page holds to its own strict content security policy, which the browser enforces.
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { serve } from "../../../tools/browser/browser.mjs";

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
  for (const [how, server] of [["in the page", origin], ["as a header", strict.site]]) {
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
