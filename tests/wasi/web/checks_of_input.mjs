// What the page alone does with its input, against the command line: typing without a pause
// announces once, after it; a long paste is answered as the command line answers it, and lets
// go of the address; and the input is described by its hint.
import { paste } from "./on_page.mjs";

export async function checkInput({ browser, origin, expected, fail, open, report }) {
  const page = await open(browser, origin, "/");
  const announced = await page.evaluateHandle(() => {
    const changes = { count: 0 };
    new MutationObserver(() => ++changes.count).observe(document.getElementById("announcement"), {
      childList: true,
      characterData: true,
      subtree: true,
    });
    return changes;
  });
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
