// What the page's test and its benchmark drive the page with: a server of their own for it on
// 127.0.0.1, and a headless Chromium, found on the PATH or in CHROMIUM, opened on it.
import { spawnSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
};

// Serves the files of a folder, and nothing outside it, at the path BELOW of the site (a folder
// of it, as a page is put on a site, and not its root, so that a page that asks for a file at
// the root meets no such file), with the headers given besides each file's type, on 127.0.0.1:
// site is the folder's address, less its last slash. down(true) drops every connection, as a
// network that has gone would; answer(status) answers every request with that HTTP status and a
// line of text, as a server that fails would, until answer(null); close() stops the server and
// ends its connections.
export async function serve(folder, headers = {}, below = "/kestrav/") {
  let unreachable = false;
  let failing = null;
  const server = createServer(async (request, response) => {
    if (unreachable) {
      request.socket.destroy();
      return;
    }
    if (failing !== null) {
      response.writeHead(failing, { "Content-Type": "text/plain" }).end(`HTTP ${failing}\n`);
      return;
    }
    const path = new URL(request.url, "http://127.0.0.1").pathname;
    const inside = path.startsWith(below) ? path.slice(below.length - 1) : null;
    const file = inside && normalize(join(folder, inside === "/" ? "index.html" : inside));
    try {
      if (file === null || !file.startsWith(folder)) {
        throw new Error("outside the page");
      }
      const body = await readFile(file);
      const type = TYPES[extname(file)] ?? "application/octet-stream";
      response.writeHead(200, { ...headers, "Content-Type": type, "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    site: origin + below.replace(/\/$/, ""),
    down: (gone) => {
      unreachable = gone;
      server.closeAllConnections();
    },
    answer: (status) => {
      failing = status;
    },
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

function chromiumPath() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" });
  if (found.status !== 0) {
    throw new Error("chromium is not on the PATH; set CHROMIUM to the browser");
  }
  return found.stdout.trim();
}

// A headless Chromium that reaches for nothing beyond what it is asked to open; as root it
// needs --no-sandbox, which no other user should be given.
export async function launch() {
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}
