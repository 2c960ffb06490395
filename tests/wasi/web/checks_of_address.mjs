// What the page does with its address: it brings back any text typed on a reload, and opens a
// shared ?size= link on its text.
import { ready } from "./on_page.mjs";

// Texts the address must bring back as typed on a reload: blanks, '+', '&', '%' and '#' too.
const KEPT = ["1M&x=2", "+7", "50%", "%41", "#5", "a+b=c&d#e", "  7  ", "?size=2M"];

export async function checkRoundTrip({ browser, origin, expected, fail, open, report }) {
  const page = await open(browser, origin, "/");
  for (const text of KEPT) {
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
  return `${KEPT.length} texts kept in the address`;
}

// A shared link fills the input and shows its report; the footer names the version; where a
// file is named for it, a phone's view of the page is taken.
export async function checkLink(context) {
  const { browser, origin, version, expected, fail, open, report, screenshot } = context;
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
