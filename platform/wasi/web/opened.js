// A page opened as a file cannot load its module: this classic script, which a browser runs
// from a file too, says what to do instead.
if (window.location.protocol === "file:") {
  window.addEventListener("DOMContentLoaded", () => {
    const message = document.getElementById("message");
    message.textContent =
      "This page was opened as a file, and a browser loads no WebAssembly module for a file. " +
      "Serve its folder instead, for example with python3 -m http.server --bind 127.0.0.1 in " +
      "it, and open http://127.0.0.1:8000/.";
    message.hidden = false;
  });
}
