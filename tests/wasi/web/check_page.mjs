// Checks the web page in headless Chromium against the command line, with each check of a
// module of its own: the table of cases (checks_of_cases.mjs), what the page alone does with its
// input and its address against what the native program writes for the same text
// (checks_of_input.mjs, checks_of_address.mjs), access for every reader, its policy, its
// failures, its offline use and its audits. Every check fails where the page asks for anything
// outside its own origin or logs an error (on_page.mjs). CASES is the number of the table's cases
// of one argument, as the build counts them.
//   node check_page.mjs WEB_FOLDER NATIVE_KESTRAV VERSION TABLE GOLDEN_FOLDER CASES
//       [SCREENSHOT.png]
import { resolve } from "node:path";
import { launch, serve } from "../../../tools/browser/browser.mjs";
import { checkAccessibilityTree, checkReflow } from "./checks_of_access.mjs";
import { checkBelowFolder, checkLink, checkRoundTrip } from "./checks_of_address.mjs";
import { checkAudits } from "./checks_of_audits.mjs";
import { checkCases, readCases } from "./checks_of_cases.mjs";
import { checkFailures } from "./checks_of_failures.mjs";
import { checkInput } from "./checks_of_input.mjs";
import { checkPolicy } from "./checks_of_policy.mjs";
import { checkOffline } from "./checks_offline.mjs";
import { open, report, writes } from "./on_page.mjs";

const [folder, native] = process.argv.slice(2, 4).map((path) => resolve(path));
const [version, table, goldens, counted] = process.argv.slice(4, 8);
const failures = [];
const fail = (message) => failures.push(message);
const checks = [checkCases, checkInput, checkRoundTrip, checkLink, checkBelowFolder, checkReflow,
  checkAccessibilityTree, checkPolicy, checkFailures, checkOffline, checkAudits];

const server = await serve(folder);
const browser = await launch();
const context = {
  browser,
  folder,
  origin: server.origin,
  version,
  fail,
  report,
  cases: readCases(table, goldens),
  counted: Number(counted),
  screenshot: process.argv[8] && resolve(process.argv[8]),
  expected: (text) => writes(native, text),
  open: (...where) => open(fail, ...where),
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
