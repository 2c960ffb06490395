// The page's checks, each given a page that has the fault it is there for, must fail on it and
// name it: text of too little contrast in the dark scheme (axe-core's), an announcement that
// interrupts a screen reader at every pause in typing (the accessibility tree's), and a page that
// fetches its module from the site's root, which breaks once the page is put in a folder of a
// site (every check's watch of the page's requests).
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../../tools/browser/browser.mjs";
import { checkAccessibilityTree } from "./checks_of_access.mjs";
import { checkLink } from "./checks_of_address.mjs";
import { checkAxe } from "./checks_of_audits.mjs";

const BAD_PAGES = [
  {
    fault: "dark text of too little contrast",
    file: "page.css",
    change: (text) =>
      `${text}\n@media (prefers-color-scheme: dark) {\n  body { color: #4a4a4a; }\n}\n`,
    check: checkAxe,
    words: "axe-core, dark scheme: color-contrast",
  },
  {
    fault: "an announcement that interrupts",
    file: "index.html",
    change: (text) => text.replace('aria-live="polite"', 'aria-live="assertive"'),
    check: checkAccessibilityTree,
    words: 'the announcement is a live region "assertive"',
  },
  {
    fault: "a module fetched from the site's root",
    file: "page.js",
    change: (text) => text.replace('fetch("kestrav.wasm")', 'fetch("/kestrav.wasm")'),
    check: checkLink,
    words: "/kestrav.wasm, outside its folder",
  },
];

export async function checkBadPages(context) {
  for (const { fault, file, change, check, words } of BAD_PAGES) {
    const copy = await mkdtemp(join(tmpdir(), "kestrav-bad-page-"));
    let server = null;
    const said = [];
    try {
      await cp(context.folder, copy, { recursive: true });
      const text = await readFile(join(copy, file), "utf8");
      if (change(text) === text) {
        context.fail(`${fault}: ${file} holds nothing to change`);
        continue;
      }
      await writeFile(join(copy, file), change(text));
      server = await serve(copy);
      const fail = (message) => said.push(message);
      const open = (...where) => context.openWith(fail, ...where);
      await check({ ...context, origin: server.site, fail, open });
    } finally {
      server?.close();
      await rm(copy, { recursive: true, force: true });
    }
    if (!said.some((message) => message.includes(words))) {
      const saying = said.join("; ") || "nothing";
      context.fail(`${check.name} does not fail on ${fault}, but says: ${saying}`);
    }
  }
  return `${BAD_PAGES.length} bad pages, each failed`;
}
