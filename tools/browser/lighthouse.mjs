// Lighthouse's report on a page, which the page's test reads for its audits and its benchmark
// for its performance score.
import lighthouse from "lighthouse";

// The report on the page at the address, in the browser given, for the categories named.
export async function lighthouseReport(browser, address, categories) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(address, { port, logLevel: "error", onlyCategories: categories });
  return lhr;
}
