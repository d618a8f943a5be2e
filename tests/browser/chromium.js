// Headless Chromium for the browser checks: started on a throw-away profile
// and closed with it; the faults a check finds are printed at the end.

'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const PRZEGLADARKA = process.env.VELMORA_CHROMIUM || '/usr/bin/chromium';

// Runs `praca(kontekst, bledy)` in a fresh browser. The exit code: 0 when it
// found no fault, 1 when it did (each printed), 2 without a browser.
async function wPrzegladarce(praca) {
  if (!fs.existsSync(PRZEGLADARKA)) {
    console.error(`Brak przeglądarki: ${PRZEGLADARKA}`);
    return 2;
  }
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const kontekst = await chromium.launchPersistentContext(profil, {
    executablePath: PRZEGLADARKA,
    headless: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const bledy = [];
  try {
    await praca(kontekst, bledy);
  } finally {
    await kontekst.close();
    fs.rmSync(profil, { recursive: true, force: true });
  }
  for (const b of bledy) console.error(b);
  return bledy.length === 0 ? 0 : 1;
}

// Runs a check's main function and ends the process with its exit code (3
// when it failed itself).
function zakoncz(main) {
  main().then(
    (kod) => process.exit(kod),
    (e) => {
      console.error(e && e.stack ? e.stack : String(e));
      process.exit(3);
    },
  );
}

module.exports = { wPrzegladarce, zakoncz };
