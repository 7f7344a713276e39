/*
 * Delivered articles: care notes for a few of the best-known species, so that a new lexicon
 * shows what an article is. Pictures are never delivered; they come from the keeper.
 */

update article a set a.content = '<h3>Haltung</h3>
<p>Neonsalmler sind Schwarmfische und fühlen sich erst in einer Gruppe ab etwa 15 Tieren wohl. Ein Becken ab 60&nbsp;cm Kantenlänge mit dichter Bepflanzung am Rand, freiem Schwimmraum in der Mitte und dunklem Bodengrund bringt das leuchtende Längsband am besten zur Geltung.</p>
<h3>Wasser</h3>
<p>Weiches, leicht saures Wasser (pH 5,5 bis 7, Gesamthärte bis 10&nbsp;°dGH) und Temperaturen von 20 bis 26&nbsp;°C sagen ihnen zu. Zu warmes Wasser verkürzt ihr Leben deutlich. Regelmäßige Teilwasserwechsel von etwa einem Drittel pro Woche halten die Nitratwerte niedrig.</p>
<h3>Ernährung</h3>
<ul><li>feines Flocken- und Granulatfutter als Grundlage</li><li>Lebend- oder Frostfutter wie Artemia, Cyclops und Mückenlarven mehrmals pro Woche</li></ul>
<p>Neu eingesetzte Tiere sind empfindlich: langsam an das Beckenwasser gewöhnen und die ersten Wochen genau beobachten.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Paracheirodon innesi');

update article a set a.content = '<h3>Haltung</h3>
<p>Männchen des Kampffischs werden einzeln gehalten; zwei Männchen kämpfen bis zur Erschöpfung. Ein ruhiges, gut abgedecktes Becken ab 25&nbsp;Litern mit Schwimmpflanzen und wenig Strömung ist ideal. Als Labyrinthfisch atmet er zusätzlich Luft an der Wasseroberfläche; zwischen Wasser und Abdeckung muss daher warme, feuchte Luft stehen.</p>
<h3>Wasser</h3>
<p>Temperaturen von 24 bis 30&nbsp;°C, pH 6 bis 7,5, weiches bis mittelhartes Wasser.</p>
<h3>Vergesellschaftung</h3>
<p>Friedliche, nicht flossenzupfende Beifische wie Panzerwelse oder kleine Bärblinge gehen meist gut. Langflossige oder bunte Arten wie Guppys werden oft angegriffen.</p>
<p>Das Männchen baut ein Schaumnest an der Oberfläche und betreut die Brut allein; das Weibchen wird nach dem Ablaichen herausgefangen.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Betta splendens');

update article a set a.content = '<h3>Haltung</h3>
<p>Segelflosser werden hoch: das Becken sollte mindestens 50&nbsp;cm hoch und 120&nbsp;cm lang sein. Sie leben in kleinen Gruppen ab fünf Tieren, aus denen sich später Paare bilden. Hohe Pflanzen wie Amazonasschwertpflanzen und senkrechte Wurzeln bieten Deckung.</p>
<h3>Wasser</h3>
<p>Weiches bis mittelhartes Wasser, pH 6 bis 7,5, 24 bis 30&nbsp;°C.</p>
<h3>Vergesellschaftung</h3>
<p>Sehr kleine Fische wie Neonsalmler werden von ausgewachsenen Skalaren gefressen. Geeignet sind ruhige Salmler ab etwa 4&nbsp;cm, Panzerwelse und Harnischwelse.</p>
<p>Zur Laichzeit verteidigen die Paare ihr Revier; ein großzügiges Becken mit Sichtbarrieren entschärft Streit.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Pterophyllum scalare');

update article a set a.content = '<h3>Haltung</h3>
<p>Der Marmorierte Panzerwels lebt gesellig am Boden und wird in Gruppen ab sechs Tieren gehalten. Feiner, runder Sand schont seine empfindlichen Barteln; scharfkantiger Kies verletzt sie.</p>
<h3>Wasser</h3>
<p>Er verträgt kühleres Wasser von 18 bis 24&nbsp;°C und ist damit auch für ungeheizte Zimmeraquarien geeignet; pH 6 bis 8.</p>
<h3>Ernährung</h3>
<p>Sinkendes Futter (Tabletten, Granulat) und Frostfutter wie rote Mückenlarven. Er ist kein Resteverwerter: eigenes Futter gehört dazu.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Corydoras paleatus');

update article a set a.content = '<h3>Haltung</h3>
<p>Guppys sind lebendgebärend und vermehren sich rasch. Auf ein Männchen kommen am besten zwei bis drei Weibchen, damit einzelne Weibchen nicht zu sehr bedrängt werden. Dichte Pflanzenbestände, etwa Javamoos oder Hornkraut, geben den Jungfischen Verstecke.</p>
<h3>Wasser</h3>
<p>Mittelhartes bis hartes Wasser, pH 7 bis 8, 22 bis 28&nbsp;°C.</p>
<h3>Ernährung</h3>
<p>Allesfresser: Flockenfutter, Lebend- und Frostfutter sowie pflanzliche Kost. Mehrere kleine Gaben am Tag sind besser als eine große.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Poecilia reticulata');

update article a set a.content = '<h3>Haltung</h3>
<p>Der Blaue Antennenwels ist dämmerungsaktiv und braucht Höhlen und Wurzelholz, an dem er raspelt; das Holz gehört zu seiner Ernährung. Männchen erkennt man an den verzweigten Tentakeln am Kopf; sie besetzen Bruthöhlen und bewachen das Gelege.</p>
<h3>Wasser</h3>
<p>23 bis 28&nbsp;°C, pH 6 bis 7,5, weiches bis mittelhartes, sauerstoffreiches Wasser.</p>
<h3>Ernährung</h3>
<p>Überwiegend pflanzlich: Gemüse wie Zucchini oder Gurke, Futtertabletten mit Spirulina, dazu gelegentlich Frostfutter.</p>'
 where a.article_id = (select s.article_id from species s where s.latin = 'Ancistrus dolichopterus');
commit;
