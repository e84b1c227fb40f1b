// Writes tests/phenomena/data/reference_positions.txt: the Galilean moons
// from astronomy-engine (npm, MIT licence), its truncated L1.2 theory.
//   cd tools/phenomena && npm install && node reference_positions.js ../../tests/phenomena/data/reference_positions.txt
// Each line: TT days since J2000.0, moon 0..3, the moon's Jupiter-centred
// position at that TT (km, J2000 equatorial), and the moon's place relative
// to Jupiter's as seen from the Earth's centre (km): Jupiter and the moon each
// at their own light time, no aberration (it moves both alike).
'use strict';
const fs = require('fs');
const A = require('astronomy-engine');

const kmPerAu = A.KM_PER_AU;
const moonsAt = (t) => { const m = A.JupiterMoons(t); return [m.io, m.europa, m.ganymede, m.callisto]; };

const lines = [];
const first = A.MakeTime(new Date(Date.UTC(2020, 0, 1))).tt;
const last = A.MakeTime(new Date(Date.UTC(2026, 0, 1))).tt;
// 9.7-day steps, so the instants fall at every hour of the day and every moon phase.
for (let tt = first; tt < last; tt += 9.7) {
  const time = A.AstroTime.FromTerrestrialTime(tt);
  const earth = A.HelioVector(A.Body.Earth, time);
  const jupiter = A.CorrectLightTravel((t) => {
    const j = A.HelioVector(A.Body.Jupiter, t);
    return new A.Vector(j.x - earth.x, j.y - earth.y, j.z - earth.z, t);
  }, time);
  const now = moonsAt(time);
  for (let moon = 0; moon < 4; ++moon) {
    const seen = A.CorrectLightTravel((t) => {
      const m = moonsAt(t)[moon];
      const j = A.HelioVector(A.Body.Jupiter, t);
      return new A.Vector(j.x + m.x - earth.x, j.y + m.y - earth.y, j.z + m.z - earth.z, t);
    }, time);
    const p = now[moon];
    const row = [p.x, p.y, p.z, seen.x - jupiter.x, seen.y - jupiter.y, seen.z - jupiter.z];
    lines.push(`${tt.toFixed(10)} ${moon} ${row.map((v) => (v * kmPerAu).toFixed(3)).join(' ')}`);
  }
}
const header = `# Galilean moons from astronomy-engine ${require('./node_modules/astronomy-engine/package.json').version} (MIT licence), written by
# tools/phenomena/reference_positions.js. Columns: TT days since J2000.0, moon (0 Io .. 3 Callisto),
# Jupiter-centred position at that TT (x y z km, J2000 equatorial), place seen from the Earth
# relative to Jupiter, each with its own light time (x y z km).
`;
fs.writeFileSync(process.argv[2] || 'reference_positions.txt', header + lines.join('\n') + '\n');
