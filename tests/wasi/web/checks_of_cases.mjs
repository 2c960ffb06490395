// The cases of the table that every way of running the program passes (cases.txt) that give the
// program one argument, each typed or pasted into the page's input as its text: #report must be
// exactly its golden file, and the table a screen reader reads its figures.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { paste } from "./on_page.mjs";

// The table's cases of one argument, each { name, text, golden }. A line of the table is a case
// (its name, its status, its golden file or -, and its arguments, each in double quotes), a
// comment or blank; any other stops the test, naming the line.
export function readCases(table, goldens) {
  const cases = [];
  readFileSync(table, "utf8").split("\n").forEach((line, at) => {
    if (/^(#.*)?$/.test(line)) {
      return;
    }
    const row = line.match(/^([a-z_0-9]+) +[0-9]+ +([^ ]+)((?: +"[^"]*")*)$/);
    if (!row) {
      throw new Error(`${table}, line ${at + 1}, is no case: ${line}`);
    }
    const args = row[3].match(/"[^"]*"/g)?.map((field) => field.slice(1, -1)) ?? [];
    if (args.length === 1) {
      const golden = row[2] === "-" ? "" : readFileSync(join(goldens, row[2]), "utf8");
      cases.push({ name: row[1], text: args[0], golden });
    }
  });
  return cases;
}

// A text of printable ASCII is typed key by key; any other is pasted, as a keyboard could not
// type it into one field.
const typable = (text) => /^[ -~]+$/.test(text);

// The table's headings and cells, row by row, against the figures of the program's own rows.
async function checkTable(page, name, output, fail) {
  const rows = await page.$$eval("#spoken tr", (trs) =>
    trs.map((tr) => [...tr.children].map((cell) => cell.textContent)),
  );
  const figures = output.split("\n").slice(3, -1).map((line) => line.trim().split(/\s+/));
  const heads = ["Speed (bps)", "Hours", "Minutes", "Seconds"];
  if (JSON.stringify(rows) !== JSON.stringify([heads, ...figures])) {
    fail(`${name}: the table reads ${JSON.stringify(rows)}`);
  }
}

export async function checkCases({ browser, origin, fail, open, report, cases }) {
  const page = await open(browser, origin, "/");
  await page.setOfflineMode(true);
  for (const { name, text, golden } of cases) {
    if (typable(text)) {
      await page.$eval("#size", (input) => (input.value = ""));
      await page.type("#size", text);
      await page.keyboard.press("Enter");
      const shared = new URL(page.url()).searchParams.get("size");
      if (shared !== text) {
        fail(`${name}, typed: the address holds ${JSON.stringify(shared)}`);
      }
    } else {
      await paste(page, text);
    }
    const shown = await report(page);
    if (shown !== golden) {
      fail(`${name}: the report is\n${shown}\nwhere its golden file holds\n${golden}`);
    }
    if (golden.includes("Total bytes")) {
      await checkTable(page, name, golden, fail);
    } else if ((await page.$$("#spoken section[aria-label=Refused]")).length !== 1) {
      fail(`${name}: the refusal is not read as one`);
    }
  }
  await page.close();
  return `the table's ${cases.length} cases of one argument`;
}
