// The page for every reader: it reflows to any width and text size, and reads as it should in
// the accessibility tree.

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
