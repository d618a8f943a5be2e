// Opens every page of a built site in headless Chromium and checks what a
// visitor relies on: no script error and no dialog, Polish text shown,
// exactly one selected menu tab and it is the page's own, every local link
// inside the site folder and found, every picture found, the news page's RSS
// badge linking the feed, the quirks mode the style sheet was made for, and,
// when given, the texts the user typed as the browser shows them: the meta
// tags as its HTML parser reads them (a quote in a text must not end its
// attribute), the family name in every page's title and body, the texts each
// page must show, and the feed's titles.
//
//   node sprawdz_serwis.js <site folder> [<expectations as JSON>]
//
// The expectations: {"meta": {"keywords": ..., ...}, "rodzina": family name,
// "teksty": {"page.html": [texts shown on it], ...}, "kanal": [feed titles]},
// each part optional.
//
// Exit code 0 when every page passes; otherwise every fault is printed.

'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL, fileURLToPath } = require('url');
const { wPrzegladarce, zakoncz } = require('./chromium');

// The menu tab a page marks: its own, the news tab for the start page, its
// section's for a detail page and the galleries tab for a gallery page.
function wlasnaZakladka(plik) {
  if (plik === 'index.html') return 'aktualnosci.html';
  if (/^biogram_\d+\.html$/.test(plik)) return 'biogramy.html';
  if (/^historia_\d+\.html$/.test(plik)) return 'historia.html';
  if (/^galeria_\d+\.html$/.test(plik)) return 'galerie.html';
  return plik;
}

async function sprawdzStrone(kontekst, folder, plik, bledy, oczekiwane) {
  const meta = oczekiwane.meta;
  const strona = await kontekst.newPage();
  const skrypty = [];
  strona.on('pageerror', (e) => skrypty.push(`błąd skryptu: ${e}`));
  strona.on('dialog', (d) => {
    skrypty.push(`okno skryptu (${d.type()}): ${d.message()}`);
    d.dismiss().catch(() => {});
  });
  strona.on('console', (k) => {
    if (k.type() === 'error') skrypty.push(`błąd w konsoli: ${k.text()}`);
  });
  await strona.goto(pathToFileURL(path.join(folder, plik)).href, { waitUntil: 'load' });

  const stan = await strona.evaluate(() => {
    const zaznaczone = Array.from(document.querySelectorAll('li.selected a')).map((a) => a.getAttribute('href'));
    const obrazy = Array.from(document.images).map((i) => ({
      src: i.getAttribute('src'),
      url: i.src,
      widoczny: i.complete && i.naturalWidth > 0,
    }));
    const odnosniki = Array.from(document.querySelectorAll('a[href], link[href]')).map((a) => ({
      href: a.getAttribute('href'),
      url: a.href,
    }));
    const rss = Array.from(document.querySelectorAll('a[href="nowosci.xml"] img[src="rss.jpg"]')).length;
    const metaTagi = {};
    for (const m of document.querySelectorAll('meta[name]')) {
      (metaTagi[m.getAttribute('name')] = metaTagi[m.getAttribute('name')] || []).push(m.getAttribute('content'));
    }
    return {
      tytul: document.title,
      meta: metaTagi,
      tryb: document.compatMode,
      tekst: document.body ? document.body.innerText : '',
      zaznaczone,
      obrazy,
      odnosniki,
      rss,
    };
  });
  await strona.close();

  const blad = (opis) => bledy.push(`${plik}: ${opis}`);
  for (const s of skrypty) blad(s);
  if (stan.tryb !== 'BackCompat') blad(`tryb dokumentu ${stan.tryb}, a ma być BackCompat`);
  if (!stan.tekst.includes('Aktualności')) blad('brak tekstu "Aktualności" (kodowanie UTF-8?)');
  if (stan.zaznaczone.length !== 1 || stan.zaznaczone[0] !== wlasnaZakladka(plik))
    blad(`zaznaczone zakładki: ${JSON.stringify(stan.zaznaczone)}`);
  for (const o of stan.obrazy) if (!o.widoczny) blad(`obraz się nie wczytał: ${o.src}`);
  for (const o of stan.odnosniki) {
    if (!o.url.startsWith('file:')) continue;
    const cel = fileURLToPath(o.url.split('#')[0]);
    // A published site has nothing but itself: a link into the builder's
    // own disk (a linked document not copied) breaks on the server.
    const wzgledna = path.relative(path.resolve(folder), cel);
    if (wzgledna.startsWith('..') || path.isAbsolute(wzgledna)) blad(`odnośnik poza folder serwisu: ${o.href}`);
    else if (!fs.existsSync(cel)) blad(`odnośnik do brakującego pliku: ${o.href}`);
  }
  for (const [nazwa, tekst] of Object.entries(meta || {})) {
    const znalezione = stan.meta[nazwa] || [];
    if (znalezione.length !== 1 || znalezione[0] !== tekst)
      blad(`meta "${nazwa}": ${JSON.stringify(znalezione)}, a ma być ${JSON.stringify(tekst)}`);
  }
  if (oczekiwane.rodzina !== undefined) {
    if (!stan.tytul.startsWith(`${oczekiwane.rodzina} [`))
      blad(`tytuł ${JSON.stringify(stan.tytul)} nie zaczyna się nazwą rodziny ${JSON.stringify(oczekiwane.rodzina)}`);
    if (!stan.tekst.includes(oczekiwane.rodzina)) blad(`brak nazwy rodziny ${JSON.stringify(oczekiwane.rodzina)}`);
  }
  for (const t of (oczekiwane.teksty || {})[plik] || [])
    if (!stan.tekst.includes(t)) blad(`brak tekstu ${JSON.stringify(t)}`);
  if (wlasnaZakladka(plik) === 'aktualnosci.html' && stan.rss !== 1)
    blad('brak odnośnika do "nowosci.xml" przez obraz "rss.jpg"');
}

async function sprawdzKanal(kontekst, folder, bledy, tytuly) {
  const plik = path.join(folder, 'nowosci.xml');
  if (!fs.existsSync(plik)) {
    bledy.push('brak pliku nowosci.xml');
    return;
  }
  const strona = await kontekst.newPage();
  await strona.goto(pathToFileURL(plik).href, { waitUntil: 'load' });
  const kanal = await strona.evaluate(() => ({
    zly: document.getElementsByTagName('parsererror').length > 0,
    tytuly: Array.from(document.getElementsByTagName('title')).map((t) => t.textContent),
  }));
  await strona.close();
  if (kanal.zly) bledy.push('nowosci.xml: przeglądarka nie umie go przeczytać');
  for (const t of tytuly || [])
    if (!kanal.tytuly.includes(t)) bledy.push(`nowosci.xml: brak tytułu ${JSON.stringify(t)} wśród ${JSON.stringify(kanal.tytuly)}`);
}

async function main() {
  const folder = process.argv[2];
  const oczekiwane = process.argv[3] ? JSON.parse(process.argv[3]) : {};
  if (!folder || !fs.statSync(folder, { throwIfNoEntry: false })?.isDirectory()) {
    console.error('Użycie: node sprawdz_serwis.js <folder serwisu>');
    return 2;
  }
  return wPrzegladarce(async (kontekst, bledy) => {
    const strony = fs.readdirSync(folder).filter((p) => p.endsWith('.html')).sort();
    if (strony.length === 0) bledy.push('w folderze nie ma żadnej strony');
    for (const plik of strony) await sprawdzStrone(kontekst, folder, plik, bledy, oczekiwane);
    for (const plik of Object.keys(oczekiwane.teksty || {}))
      if (!strony.includes(plik)) bledy.push(`brak strony ${plik}`);
    await sprawdzKanal(kontekst, folder, bledy, oczekiwane.kanal);
    console.log(`Sprawdzono stron: ${strony.length}`);
  });
}

zakoncz(main);
