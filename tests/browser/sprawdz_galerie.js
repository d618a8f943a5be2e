// Steps through the photo viewer of one gallery page (the site's or the
// stand-alone preview) in headless Chromium, as a visitor does: the index
// shows every thumbnail, a thumbnail opens its photo with "[i z n]", the
// links "Następny", "Poprzedni", "Ostatni" and "Pierwszy" step as they
// should and are plain text where they cannot, every photo shows with its
// caption, portrait photos stand upright, and "Indeks zdjęć" goes back;
// no script runs into an error or opens a dialog, and the page's title and
// heading, when given, show the texts expected.
//
//   node sprawdz_galerie.js <page.html> <expectations.json>
//
// The expectations: {"podpisy": [caption markup of every photo, in order],
// "pionowe": [indexes of the portrait photos], "tytul": the page's title,
// "naglowek": a text its body shows above the photos}. Exit code 0 when all holds;
// otherwise every fault is printed.

'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { wPrzegladarce, zakoncz } = require('./chromium');

// What the viewer shows now: the index or one photo.
function stanPrzegladarki() {
  const opis = document.getElementById('Opis');
  if (!opis) return { brakOpisu: true, obrazy: [], pozycja: null, nawigacja: '', podpis: null, linki: {}, zdjecia: [] };
  const obrazy = Array.from(opis.querySelectorAll('img')).map((i) => ({
    src: i.src,
    zaladowany: i.complete && i.naturalWidth > 0,
    szerokosc: i.naturalWidth,
    wysokosc: i.naturalHeight,
  }));
  const pozycja = document.getElementById('Pozycja');
  const wiersze = opis.querySelectorAll('table tr');
  const linki = {};
  for (const id of ['Pierwszy', 'Poprzedni', 'Nastepny', 'Ostatni']) linki[id] = !!document.getElementById(id);
  return {
    obrazy,
    pozycja: pozycja ? pozycja.textContent : null,
    nawigacja: pozycja ? wiersze[0].innerText : '',
    podpis: pozycja && wiersze.length > 2 ? wiersze[2].textContent : null,
    linki,
    zdjecia: typeof photos === 'undefined' ? [] : photos.map((p) => new URL(p, document.baseURI).href),
  };
}

async function czekajNaObrazy(strona) {
  await strona.waitForFunction(() => Array.from(document.images).every((i) => i.complete), null, { timeout: 10000 });
}

async function sprawdz(kontekst, plik, oczekiwane, bledy) {
  const blad = (opis) => bledy.push(`${path.basename(plik)}: ${opis}`);
  const strona = await kontekst.newPage();
  strona.on('pageerror', (e) => blad(`błąd skryptu: ${e}`));
  strona.on('console', (k) => {
    if (k.type() === 'error') blad(`błąd w konsoli: ${k.text()}`);
  });
  strona.on('dialog', (d) => {
    blad(`okno skryptu (${d.type()}): ${d.message()}`);
    d.dismiss().catch(() => {});
  });
  await strona.goto(pathToFileURL(plik).href, { waitUntil: 'load' });
  const n = oczekiwane.podpisy.length;
  const naStronie = await strona.evaluate(() => ({ tytul: document.title, tekst: document.body.innerText }));
  if (oczekiwane.tytul !== undefined && naStronie.tytul !== oczekiwane.tytul)
    blad(`tytuł ${JSON.stringify(naStronie.tytul)}, a ma być ${JSON.stringify(oczekiwane.tytul)}`);
  if (oczekiwane.naglowek !== undefined && !naStronie.tekst.includes(oczekiwane.naglowek))
    blad(`brak nagłówka ${JSON.stringify(oczekiwane.naglowek)}`);
  // The captions as the page shows markup: its text once parsed.
  const teksty = await strona.evaluate((podpisy) => podpisy.map((p) => {
    const td = document.createElement('td');
    td.innerHTML = p;
    return td.textContent;
  }), oczekiwane.podpisy);
  const pionowe = new Set(oczekiwane.pionowe || []);

  const sprawdzIndeks = async (kiedy) => {
    await czekajNaObrazy(strona);
    const s = await strona.evaluate(stanPrzegladarki);
    if (s.brakOpisu) blad(`${kiedy}: na stronie nie ma elementu "Opis"`);
    if (s.pozycja !== null) blad(`${kiedy}: widać zdjęcie zamiast indeksu`);
    if (s.obrazy.length !== n) blad(`${kiedy}: w indeksie ${s.obrazy.length} miniatur, a zdjęć jest ${n}`);
    if (s.zdjecia.length !== n) blad(`${kiedy}: skrypt zna ${s.zdjecia.length} zdjęć, a jest ich ${n}`);
    s.obrazy.forEach((o, i) => {
      if (!o.zaladowany) blad(`${kiedy}: miniatura ${i + 1} się nie wczytała (${o.src})`);
      else if (pionowe.has(i) && !(o.wysokosc > o.szerokosc)) blad(`${kiedy}: miniatura ${i + 1} leży`);
      if (o.src !== s.zdjecia[i]) blad(`${kiedy}: miniatura ${i + 1} pokazuje ${o.src}`);
    });
  };

  const sprawdzZdjecie = async (i, kiedy) => {
    await czekajNaObrazy(strona);
    const s = await strona.evaluate(stanPrzegladarki);
    const opis = `${kiedy} (zdjęcie ${i + 1})`;
    if (s.pozycja !== String(i + 1)) blad(`${opis}: pozycja ${s.pozycja}`);
    if (!s.nawigacja.includes(`[${i + 1} z ${n}]`)) blad(`${opis}: brak "[${i + 1} z ${n}]" w "${s.nawigacja}"`);
    for (const slowo of ['Pierwszy', 'Poprzedni', 'Następny', 'Ostatni', 'Indeks zdjęć'])
      if (!s.nawigacja.includes(slowo)) blad(`${opis}: brak słowa "${slowo}"`);
    const wstecz = i > 0;
    const naprzod = i < n - 1;
    if (s.linki.Pierwszy !== wstecz || s.linki.Poprzedni !== wstecz) blad(`${opis}: linki wstecz ${JSON.stringify(s.linki)}`);
    if (s.linki.Nastepny !== naprzod || s.linki.Ostatni !== naprzod) blad(`${opis}: linki naprzód ${JSON.stringify(s.linki)}`);
    if (s.obrazy.length !== 1) blad(`${opis}: ${s.obrazy.length} obrazów zamiast jednego`);
    else {
      const o = s.obrazy[0];
      if (o.src !== s.zdjecia[i]) blad(`${opis}: pokazuje ${o.src}`);
      if (!o.zaladowany) blad(`${opis}: zdjęcie się nie wczytało`);
      else if (pionowe.has(i) && !(o.wysokosc > o.szerokosc)) blad(`${opis}: zdjęcie leży (${o.szerokosc} x ${o.wysokosc})`);
    }
    if (s.podpis !== teksty[i]) blad(`${opis}: podpis ${JSON.stringify(s.podpis)}, a ma być ${JSON.stringify(teksty[i])}`);
  };

  const kliknij = async (selektor) => {
    const cel = strona.locator(selektor);
    if ((await cel.count()) !== 1) {
      blad(`nie ma czego kliknąć: ${selektor}`);
      return false;
    }
    await cel.click();
    return true;
  };

  await sprawdzIndeks('po otwarciu');
  if (n >= 2 && (await kliknij('#Opis a >> nth=1'))) {
    await sprawdzZdjecie(1, 'druga miniatura');
    if (n >= 3 && (await kliknij('#Nastepny'))) await sprawdzZdjecie(2, 'Następny');
    if (await kliknij('#Poprzedni')) await sprawdzZdjecie(n >= 3 ? 1 : 0, 'Poprzedni');
    if (await kliknij('#Ostatni')) await sprawdzZdjecie(n - 1, 'Ostatni');
    if (await kliknij('#Pierwszy')) await sprawdzZdjecie(0, 'Pierwszy');
    for (let i = 1; i < n; ++i) if (await kliknij('#Nastepny')) await sprawdzZdjecie(i, 'kolejne Następny');
    if (await kliknij('#Opis a:text-is("Indeks zdjęć")')) await sprawdzIndeks('po "Indeks zdjęć"');
  } else if (n < 2) {
    blad('za mało zdjęć, by przejść przez galerię');
  }
  await strona.close();
}

async function main() {
  const [plik, plikOczekiwan] = process.argv.slice(2);
  if (!plik || !plikOczekiwan || !fs.existsSync(plik) || !fs.existsSync(plikOczekiwan)) {
    console.error('Użycie: node sprawdz_galerie.js <strona.html> <oczekiwane.json>');
    return 2;
  }
  const oczekiwane = JSON.parse(fs.readFileSync(plikOczekiwan, 'utf8'));
  return wPrzegladarce(async (kontekst, bledy) => {
    await sprawdz(kontekst, path.resolve(plik), oczekiwane, bledy);
    console.log(`Sprawdzono galerię: ${plik} (${oczekiwane.podpisy.length} zdjęć)`);
  });
}

zakoncz(main);
