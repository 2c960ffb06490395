// Checks the web page in headless Chromium against the command line, with each check of a
// module of its own: the table of cases (checks_of_cases.mjs), what the page alone does with its
// input and its address against what the native program writes for the same text
// (checks_of_input.mjs, checks_of_address.mjs), access for every reader, its policy, its
// failures, its offline use and its audits; and those checks given bad pages, on which they must
// fail (checks_of_bad_pages.mjs). Every check fails where the page asks for anything
// outside its own origin or logs an error (on_page.mjs).
//   node check_page.mjs WEB_FOLDER NATIVE_KESTRAV VERSION TABLE GOLDEN_FOLDER [SCREENSHOT.png]
import { resolve } from "node:path";
import { launch, serve } from "../../../tools/browser/browser.mjs";
import { checkAccessibilityTree, checkReflow } from "./checks_of_access.mjs";
import { checkLink, checkRoundTrip } from "./checks_of_address.mjs";
import { checkAxe, checkLighthouse } from "./checks_of_audits.mjs";
import { checkBadPages } from "./checks_of_bad_pages.mjs";
import { checkCases, readCases } from "./checks_of_cases.mjs";
import { checkFailures } from "./checks_of_failures.mjs";
import { checkInput } from "./checks_of_input.mjs";
import { checkPolicy } from "./checks_of_policy.mjs";
import { checkOffline } from "./checks_offline.mjs";
import { open, report, writes } from "./on_page.mjs";

const [folder, native] = process.argv.slice(2, 4).map((path) => resolve(path));
const [version, table, goldens] = process.argv.slice(4, 7);
const failures = [];
const fail = (message) => failures.push(message);
const checks = [checkCases, checkInput, checkRoundTrip, checkLink, checkReflow,
  checkAccessibilityTree, checkPolicy, checkFailures, checkOffline, checkAxe, checkLighthouse,
  checkBadPages];

const server = await serve(folder);
const browser = await launch();
const context = {
  browser,
  folder,
  origin: server.site,
  version,
  fail,
  report,
  cases: readCases(table, goldens),
  screenshot: process.argv[7] && resolve(process.argv[7]),
  expected: (text) => writes(native, text),
  open: (...where) => open(fail, ...where),
  openWith: open,
};
const done = [];
try {
  for (const check of checks) {
    done.push((await check(context)) ?? check.name.replace(/^check/, ""));
  }
} finally {
  await browser.close();
  server.close();
}
for (const failure of failures) {
  console.log(`FAIL: ${failure}`);
}
console.log(`checked: ${done.join(", ")}`);
process.exit(failures.length === 0 ? 0 : 1);
