/*
 * The delivered species lexicon: water types, biotopes of the continents, and the fishes, plants
 * and invertebrates most kept in home aquaria with their families, genera, German names, a short
 * description, where they live, the water they need and well-known older scientific names.
 *
 * Titles of water types and biotopes are program-text numbers, translated wherever they are
 * shown. Ids of families, genera and species come from their generators, so every row is found
 * by its Latin name; user rows continue after the delivered ones.
 */

/* Water types that can be assigned to species; delivered ones cannot be deleted. */
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5201', 1, 4.5, 6.5, 0, 4, 0, 2, 24, 30, 0, 0.1, 0, 20, null, null, 5, 8, 10, 150);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5202', 1, 6.0, 7.0, 2, 10, 1, 5, 22, 28, 0, 0.1, 0, 25, null, null, 5, 8, 100, 400);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5203', 1, 6.5, 7.8, 8, 16, 4, 10, 22, 27, 0, 0.1, 0, 25, null, null, 5, 8, 300, 700);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5204', 1, 7.5, 8.5, 15, 30, 10, 20, 22, 28, 0, 0.1, 0, 25, null, null, 5, 8, 600, 1200);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5205', 1, 7.7, 8.6, 10, 20, 10, 18, 24, 27, 0, 0.1, 0, 20, null, null, 6, 8, 400, 900);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5206', 1, 8.0, 9.0, 10, 20, 15, 20, 24, 27, 0, 0.1, 0, 15, null, null, 6, 8, 500, 900);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5207', 1, 7.5, 8.5, 15, 30, 10, 20, 24, 28, 0, 0.1, 0, 25, null, null, 5, 8, 3000, 15000);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5208', 1, 6.5, 8.0, 8, 20, 5, 15, 10, 22, 0, 0.1, 0, 25, null, null, 7, 10, 300, 800);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5209', 1, 6.2, 7.0, 4, 12, 3, 8, 22, 26, 0, 0.1, 10, 25, 15, 30, 5, 8, 200, 500);
insert into water (type_id, title, master_data, min_ph, max_ph, min_gh, max_gh, min_kh, max_kh, min_t, max_t,
                   min_no2, max_no2, min_no3, max_no3, min_co2, max_co2, min_o2, max_o2, min_conductance,
                   max_conductance)
values (0, '5210', 1, 5.5, 7.0, 4, 6, 0, 2, 20, 25, 0, 0.05, 0, 10, null, null, 6, 8, 150, 300);
commit;

/* Biotopes: the id is the number of the title text; the biotopes of users follow from 5100 on. */
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5012, '5012');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5013, '5013');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5014, '5014');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5015, '5015');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5016, '5016');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5017, '5017');
insert into biotope (continent_id, biotope_id, title_id_txt) values (1, 5018, '5018');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5019, '5019');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5020, '5020');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5021, '5021');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5022, '5022');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5023, '5023');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5024, '5024');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5025, '5025');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5026, '5026');
insert into biotope (continent_id, biotope_id, title_id_txt) values (2, 5027, '5027');
insert into biotope (continent_id, biotope_id, title_id_txt) values (3, 5028, '5028');
insert into biotope (continent_id, biotope_id, title_id_txt) values (3, 5029, '5029');
insert into biotope (continent_id, biotope_id, title_id_txt) values (3, 5030, '5030');
insert into biotope (continent_id, biotope_id, title_id_txt) values (4, 5031, '5031');
insert into biotope (continent_id, biotope_id, title_id_txt) values (4, 5032, '5032');
insert into biotope (continent_id, biotope_id, title_id_txt) values (4, 5033, '5033');
insert into biotope (continent_id, biotope_id, title_id_txt) values (5, 5034, '5034');
insert into biotope (continent_id, biotope_id, title_id_txt) values (5, 5035, '5035');
insert into biotope (continent_id, biotope_id, title_id_txt) values (5, 5036, '5036');
insert into biotope (continent_id, biotope_id, title_id_txt) values (6, 5037, '5037');
insert into biotope (continent_id, biotope_id, title_id_txt) values (6, 5038, '5038');
insert into biotope (continent_id, biotope_id, title_id_txt) values (6, 5039, '5039');
insert into biotope (continent_id, biotope_id, title_id_txt) values (6, 5040, '5040');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5041, '5041');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5042, '5042');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5043, '5043');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5044, '5044');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5045, '5045');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5046, '5046');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5047, '5047');
insert into biotope (continent_id, biotope_id, title_id_txt) values (7, 5048, '5048');
commit;
alter sequence gen_biotope_id restart with 5099;
commit;

/* Kingdom 1: families, genera and species. */
insert into family (kingdom_id, latin, title, comment) values (1, 'Characidae', 'Echte Salmler',
    'Die Echten Salmler sind die artenreichste Salmlerfamilie Süd- und Mittelamerikas. Die meisten Arten leben gesellig in Schwärmen, tragen eine kleine Fettflosse und fressen Kleintiere und Anflugnahrung. Im Aquarium werden sie in Gruppen ab zehn Tieren gepflegt.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Alestidae', 'Afrikanische Salmler',
    'Die Afrikanischen Salmler bewohnen Flüsse und Seen Afrikas südlich der Sahara. Die im Aquarium gepflegten Arten sind friedliche, lebhafte Schwarmfische, die viel freien Schwimmraum brauchen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Lebiasinidae', 'Schlanksalmler',
    'Die Schlanksalmler sind kleine, langgestreckte Salmler aus dem tropischen Südamerika. Sie halten sich gern nahe der Oberfläche zwischen Pflanzen auf und sind ruhige Pfleglinge für Gesellschaftsbecken mit weichem Wasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Gasteropelecidae', 'Beilbauchsalmler',
    'Die Beilbauchsalmler sind seitlich stark abgeflachte Oberflächenfische Südamerikas mit kräftiger Brustmuskulatur, mit der sie aus dem Wasser springen können. Das Becken muss gut abgedeckt sein.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Anostomidae', 'Engmaulsalmler',
    'Die Engmaulsalmler sind schlanke Salmler Südamerikas mit kleinem, oft aufwärts gerichtetem Maul. Viele Arten stehen schräg mit dem Kopf nach unten und weiden Aufwuchs ab.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Chilodontidae', 'Kopfsteher',
    'Die Kopfsteher leben in ruhigen Gewässern Südamerikas und stehen typischerweise schräg mit dem Kopf nach unten. Sie fressen Aufwuchs und Kleintiere und sind friedlich.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Serrasalmidae', 'Sägesalmler',
    'Zu den Sägesalmlern gehören die Piranhas und die pflanzenfressenden Scheibensalmler Südamerikas. Sie werden in Gruppen in großen Becken gehalten.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Callichthyidae', 'Panzer- und Schwielenwelse',
    'Die Panzer- und Schwielenwelse tragen zwei Reihen von Knochenplatten an den Flanken und können zusätzlich Luft über den Darm atmen. Die meisten Arten sind friedliche, gesellige Bodenfische, die in Gruppen auf feinem Sand gehalten werden.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Loricariidae', 'Harnischwelse',
    'Die Harnischwelse sind die artenreichste Welsfamilie Südamerikas. Ihr Körper ist von Knochenplatten bedeckt, das Maul zu einer Saugscheibe umgebildet. Viele Arten raspeln Aufwuchs und Holz, andere fressen überwiegend tierische Kost. Sie brauchen Höhlen und sauerstoffreiches Wasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Mochokidae', 'Fiederbartwelse',
    'Die Fiederbartwelse leben in Afrika; ihre Barteln tragen kleine Seitenäste. Viele Arten sind dämmerungsaktiv und brauchen Verstecke.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Siluridae', 'Echte Welse',
    'Die Echten Welse sind in Europa und Asien verbreitet. Neben großen Raubfischen gehören dazu auch kleine, friedliche Schwarmwelse wie der Glaswels.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Pimelodidae', 'Antennenwelse',
    'Die Antennenwelse Südamerikas tragen sehr lange Barteln. Sie sind nachtaktive, lebhafte Schwimmer und brauchen große Becken.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Doradidae', 'Dornwelse',
    'Die Dornwelse Südamerikas tragen eine Reihe dorniger Knochenplatten an den Flanken. Sie sind nachtaktiv, friedlich und sehr ausdauernd.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Pangasiidae', 'Haiwelse',
    'Die Haiwelse Südostasiens werden sehr groß und sind nur für Schaubecken geeignet.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Cichlidae', 'Buntbarsche',
    'Die Buntbarsche sind eine der artenreichsten Fischfamilien mit Schwerpunkten in Afrika, Süd- und Mittelamerika. Alle Arten betreiben Brutpflege, als Offen-, Höhlen- oder Maulbrüter, und viele verteidigen ein Revier. Die Auswahl der Mitbewohner richtet sich nach Größe und Verträglichkeit der Art.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Osphronemidae', 'Guramis',
    'Die Guramis sind Labyrinthfische Asiens: mit einem zusätzlichen Atmungsorgan nehmen sie Luft an der Oberfläche auf. Viele Männchen bauen Schaumnester und pflegen die Brut. Ein abgedecktes Becken mit warmer Luft über dem Wasser ist wichtig.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Helostomatidae', 'Küssende Guramis',
    'Die Familie umfasst nur eine Art, den Küssenden Gurami Südostasiens, einen Labyrinthfisch mit wulstigen Lippen, mit denen er Aufwuchs abweidet.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Anabantidae', 'Kletterfische',
    'Die Kletterfische sind Labyrinthfische Afrikas und Asiens. Die afrikanischen Buschfische sind ruhige Lauerjäger, die kleine Fische erbeuten.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Melanotaeniidae', 'Regenbogenfische',
    'Die Regenbogenfische stammen aus Neuguinea und Australien. Es sind lebhafte, farbenprächtige Schwarmfische, deren Farben sich mit dem Alter und bei der Balz voll entfalten. Sie brauchen lange Becken mit freiem Schwimmraum und Pflanzengruppen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Pseudomugilidae', 'Blauaugen',
    'Die Blauaugen sind kleine Verwandte der Regenbogenfische aus Australien und Neuguinea. Die Männchen zeigen sich mit gespreizten Flossen; die Tiere leben in kleinen Gruppen in dicht bepflanzten Becken.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Telmatherinidae', 'Sonnenstrahlfische',
    'Die Sonnenstrahlfische sind Ährenfischverwandte der Insel Sulawesi. Die Männchen tragen verlängerte Flossenstrahlen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Bedotiidae', 'Madagaskar-Ährenfische',
    'Die Madagaskar-Ährenfische leben nur in den Flüssen Madagaskars. Sie sind friedliche Schwarmfische für Becken mit Strömung.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Nothobranchiidae', 'Afrikanische Prachtkärpflinge',
    'Zu den Afrikanischen Prachtkärpflingen gehören viele Killifische, darunter Saisonfische, deren Eier die Trockenzeit im Boden überdauern. Die Männchen sind sehr farbig; gepflegt werden sie meist paarweise oder im Artbecken.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Aplocheilidae', 'Asiatische Hechtlinge',
    'Die Hechtlinge Asiens sind Oberflächenfische, die Anflugnahrung erbeuten. Das Becken muss gut abgedeckt sein, da sie springen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Procatopodidae', 'Leuchtaugenfische',
    'Die Leuchtaugenfische sind kleine afrikanische Kärpflinge, deren Augen im Licht bläulich aufleuchten. Sie leben gesellig nahe der Oberfläche.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Adrianichthyidae', 'Reisfische',
    'Die Reisfische leben in stehenden und langsam fließenden Gewässern Ost- und Südostasiens. Die Weibchen tragen die befruchteten Eier eine Zeit lang an der Bauchseite mit sich.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Pantodontidae', 'Schmetterlingsfische',
    'Die Familie umfasst nur den Schmetterlingsfisch, einen urtümlichen Oberflächenfisch Westafrikas mit großen Brustflossen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Poeciliidae', 'Lebendgebärende Zahnkarpfen',
    'Die Lebendgebärenden Zahnkarpfen Amerikas bringen voll entwickelte Jungfische zur Welt; das Afterflossenorgan der Männchen heißt Gonopodium. Sie vermehren sich leicht und gehören zu den bekanntesten Aquarienfischen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Goodeidae', 'Hochlandkärpflinge',
    'Die Hochlandkärpflinge leben im Hochland Mexikos, viele Arten sind in der Natur stark bedroht. Die Jungen werden über eine Nabelschnur-ähnliche Verbindung ernährt und lebend geboren.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Zenarchopteridae', 'Halbschnäbler',
    'Die Halbschnäbler Südostasiens haben einen verlängerten Unterkiefer und jagen Insekten an der Wasseroberfläche. Viele Arten sind lebendgebärend.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Cyprinodontidae', 'Eierlegende Zahnkärpflinge',
    'Die Familie umfasst kleine Kärpflinge Amerikas, die oft in warmen, flachen und mineralreichen Gewässern leben.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Fundulidae', 'Fundulus-Kärpflinge',
    'Die Fundulus-Kärpflinge leben in Nord- und Mittelamerika in Süß- und Brackwasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Aphaniidae', 'Zahnkärpflinge der Alten Welt',
    'Diese kleinen Kärpflinge bewohnen salzhaltige Küstengewässer und Quellen rund um das Mittelmeer und in Westasien.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Botiidae', 'Prachtschmerlen',
    'Die Prachtschmerlen Asiens sind gesellige, oft lautstarke Bodenfische mit einem aufklappbaren Dorn unter dem Auge. Sie fressen gern Schnecken und brauchen Gruppen und viele Verstecke.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Cobitidae', 'Steinbeißer',
    'Die Steinbeißer sind langgestreckte Bodenfische Eurasiens, die sich gern im Sand eingraben. Sie sind friedlich und meist dämmerungsaktiv.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Nemacheilidae', 'Bachschmerlen',
    'Die Bachschmerlen bewohnen klare, sauerstoffreiche Bäche Eurasiens. Sie leben am Grund zwischen Steinen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Gastromyzontidae', 'Flossensauger',
    'Die Flossensauger leben in schnell fließenden Bergbächen Südchinas und Südostasiens. Mit den zu einer Saugscheibe verbreiterten Flossen halten sie sich an Steinen fest und weiden Aufwuchs ab. Sie brauchen kühles, sauerstoffreiches Wasser mit Strömung.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Danionidae', 'Bärblinge',
    'Die Bärblinge sind meist kleine, schlanke Schwarmfische Süd- und Südostasiens, darunter Danios, Rasboras und Zwergbärblinge. Sie sind friedlich und werden in Gruppen gehalten.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Cyprinidae', 'Karpfenfische',
    'Die Karpfenfische sind eine der größten Fischfamilien. Zu ihnen gehören die Barben Asiens und Afrikas, die Fransenlipper und der Goldfisch. Viele Arten sind lebhafte Schwarmfische.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Xenocyprididae', 'Ostasiatische Karpfenfische',
    'Zu dieser Familie Ostasiens gehört das Kardinalfischchen, ein kleiner Schwarmfisch kühler Bergbäche.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Leuciscidae', 'Weißfische',
    'Die Weißfische sind in Europa, Asien und Nordamerika verbreitet. Die meisten Arten brauchen kühles Wasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Acheilognathidae', 'Bitterlinge',
    'Die Bitterlinge legen ihre Eier mit einer Legeröhre in lebende Muscheln, in denen die Jungen heranwachsen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Gobiidae', 'Grundeln',
    'Die Grundeln sind meist kleine Bodenfische; ihre Bauchflossen sind oft zu einer Haftscheibe verwachsen. Viele Arten leben im Brack- oder Meerwasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Oxudercidae', 'Schlammspringergrundeln',
    'Zu dieser Grundelfamilie gehören viele kleine Süß- und Brackwassergrundeln Asiens und Australiens.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Eleotridae', 'Schläfergrundeln',
    'Die Schläfergrundeln unterscheiden sich von den Grundeln durch getrennte Bauchflossen. Viele kleine Arten Neuguineas und Australiens sind farbige Aquarienfische.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Tetraodontidae', 'Kugelfische',
    'Die Kugelfische können sich mit Wasser aufpumpen. Ihr Schnabelgebiss wächst ständig nach und wird an Schnecken abgenutzt. Sie sind meist unverträglich und werden im Artbecken gehalten.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Toxotidae', 'Schützenfische',
    'Die Schützenfische holen Insekten mit einem gezielten Wasserstrahl von überhängenden Blättern. Sie leben in Brack- und Süßwasser Asiens und Australiens.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Monodactylidae', 'Flossenblätter',
    'Die Flossenblätter sind hochrückige Schwarmfische der Mangroven und Flussmündungen. Erwachsene Tiere brauchen Brack- oder Meerwasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Scatophagidae', 'Argusfische',
    'Die Argusfische leben in Flussmündungen und Mangroven des Indopazifiks. Sie sind gefräßige Allesfresser und brauchen mit zunehmendem Alter Brackwasser.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Ambassidae', 'Glasbarsche',
    'Die Glasbarsche sind kleine, durchscheinende Barsche Asiens und Australiens, die in Gruppen leben.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Badidae', 'Blaubarsche',
    'Die Blaubarsche sind kleine, ruhige Barsche Indiens und Myanmars. Sie fressen lebendes Futter und brauchen Verstecke.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Channidae', 'Schlangenkopffische',
    'Die Schlangenkopffische sind Raubfische Asiens und Afrikas, die zusätzlich Luft atmen. Die kleinen Arten werden paarweise gehalten.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Polypteridae', 'Flösselhechte',
    'Die Flösselhechte sind urtümliche Fische Afrikas mit vielen kleinen Rückenflössern. Sie atmen Luft und sind nachtaktive Räuber.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Mormyridae', 'Nilhechte',
    'Die Nilhechte Afrikas erzeugen schwache elektrische Felder, mit denen sie sich orientieren und verständigen.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Centrarchidae', 'Sonnenbarsche',
    'Die Sonnenbarsche Nordamerikas sind Barsche mit Brutpflege; das Männchen baut eine Laichgrube und bewacht sie.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Elassomatidae', 'Zwergschwarzbarsche',
    'Die Zwergschwarzbarsche sind nur wenige Zentimeter große Barsche des Südostens der USA. Sie brauchen eine kühle Überwinterung.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Gasterosteidae', 'Stichlinge',
    'Die Stichlinge der Nordhalbkugel tragen freie Stacheln vor der Rückenflosse. Das Männchen baut ein Nest aus Pflanzenteilen und bewacht die Brut.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Percidae', 'Echte Barsche',
    'Zu den Echten Barschen gehören neben Barsch und Zander die farbigen Darter Nordamerikas, kleine Bodenfische klarer Bäche.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Cottidae', 'Groppen',
    'Die Groppen sind Bodenfische kühler, sauerstoffreicher Gewässer der Nordhalbkugel.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Blenniidae', 'Schleimfische',
    'Die Schleimfische sind überwiegend Meeresfische; einige Arten leben im Süßwasser rund um das Mittelmeer.');
insert into family (kingdom_id, latin, title, comment) values (1, 'Polycentridae', 'Vielstachler',
    'Die Vielstachler Südamerikas sind Lauerjäger, die mit Blatt-Tarnung kleine Fische erbeuten.');
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Paracheirodon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hyphessobrycon', 'Salmler'
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hemigrammus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gymnocorymbus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Moenkhausia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Thayeria', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pristella', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nematobrycon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Inpaichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aphyocharax', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Boehlkea', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Astyanax', null
  from family f where f.kingdom_id = 1 and f.latin = 'Characidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Phenacogrammus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Alestidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Arnoldichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Alestidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nannostomus', 'Ziersalmler'
  from family f where f.kingdom_id = 1 and f.latin = 'Lebiasinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Copella', null
  from family f where f.kingdom_id = 1 and f.latin = 'Lebiasinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pyrrhulina', null
  from family f where f.kingdom_id = 1 and f.latin = 'Lebiasinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Carnegiella', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gasteropelecidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gasteropelecus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gasteropelecidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anostomus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Anostomidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Chilodus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Chilodontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Metynnis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Serrasalmidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pygocentrus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Serrasalmidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Corydoras', 'Panzerwelse'
  from family f where f.kingdom_id = 1 and f.latin = 'Callichthyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Megalechis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Callichthyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ancistrus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Otocinclus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hypancistrus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Panaque', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pterygoplichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rineloricaria', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Farlowella', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sturisomatichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Baryancistrus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Peckoltia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Loricariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Synodontis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Mochokidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Kryptopterus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Siluridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pimelodus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Pimelodidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Platydoras', null
  from family f where f.kingdom_id = 1 and f.latin = 'Doradidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pangasianodon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Pangasiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pterophyllum', 'Segelflosser'
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Symphysodon', 'Diskusfische'
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Mikrogeophagus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Apistogramma', 'Zwergbuntbarsche'
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Dicrossus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nannacara', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Laetacara', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cleithracara', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Andinoacara', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Geophagus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Satanoperca', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gymnogeophagus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Astronotus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Uaru', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Heros', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Mesonauta', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Amatitlania', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Thorichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rocio', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Herichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Amphilophus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hypsophrys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pelvicachromis', 'Königscichliden'
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anomalochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hemichromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Steatocranus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Labidochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Maylandia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Melanochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Chindongo', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Labeotropheus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Iodotropheus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aulonocara', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Copadichromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nimbochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sciaenochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Neolamprologus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lamprologus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Julidochromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Altolamprologus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Tropheus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cyprichromis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cyphotilapia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pundamilia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Astatotilapia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pseudetroplus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Etroplus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Paretroplus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cichlidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Betta', 'Kampffische'
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Trichogaster', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Trichopodus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Macropodus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Trichopsis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sphaerichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Parosphromenus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Belontia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Malpulutta', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Osphronemus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Osphronemidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Helostoma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Helostomatidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ctenopoma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Anabantidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Microctenopoma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Anabantidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anabas', null
  from family f where f.kingdom_id = 1 and f.latin = 'Anabantidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Melanotaenia', 'Regenbogenfische'
  from family f where f.kingdom_id = 1 and f.latin = 'Melanotaeniidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Glossolepis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Melanotaeniidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Iriatherina', null
  from family f where f.kingdom_id = 1 and f.latin = 'Melanotaeniidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pseudomugil', null
  from family f where f.kingdom_id = 1 and f.latin = 'Pseudomugilidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Marosatherina', null
  from family f where f.kingdom_id = 1 and f.latin = 'Telmatherinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Bedotia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Bedotiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aphyosemion', null
  from family f where f.kingdom_id = 1 and f.latin = 'Nothobranchiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Fundulopanchax', null
  from family f where f.kingdom_id = 1 and f.latin = 'Nothobranchiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nothobranchius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Nothobranchiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Epiplatys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Nothobranchiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aplocheilus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Aplocheilidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Poropanchax', null
  from family f where f.kingdom_id = 1 and f.latin = 'Procatopodidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Oryzias', null
  from family f where f.kingdom_id = 1 and f.latin = 'Adrianichthyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pantodon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Pantodontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Poecilia', 'Mollys und Guppys'
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Xiphophorus', 'Schwertträger und Platys'
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Heterandria', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Girardinus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Limia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gambusia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Phallichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Belonesox', null
  from family f where f.kingdom_id = 1 and f.latin = 'Poeciliidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ameca', null
  from family f where f.kingdom_id = 1 and f.latin = 'Goodeidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Xenotoca', null
  from family f where f.kingdom_id = 1 and f.latin = 'Goodeidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Dermogenys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Zenarchopteridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nomorhamphus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Zenarchopteridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Jordanella', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinodontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lucania', null
  from family f where f.kingdom_id = 1 and f.latin = 'Fundulidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aphanius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Aphaniidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Chromobotia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Botiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Botia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Botiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ambastaia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Botiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Yasuhikotakia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Botiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pangio', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cobitidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Misgurnus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cobitidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cobitis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cobitidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Barbatula', null
  from family f where f.kingdom_id = 1 and f.latin = 'Nemacheilidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sewellia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gastromyzontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Beaufortia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gastromyzontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gastromyzon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gastromyzontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Danio', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Devario', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Trigonostigma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Boraras', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rasbora', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rasboroides', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Microdevario', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sundadanio', null
  from family f where f.kingdom_id = 1 and f.latin = 'Danionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Puntius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pethia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Puntigrus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Barbodes', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Oliotius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sahyadria', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Dawkinsia', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Epalzeorhynchos', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Crossocheilus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Garra', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Balantiocheilos', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Barbonymus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Carassius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Tinca', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cyprinidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Tanichthys', null
  from family f where f.kingdom_id = 1 and f.latin = 'Xenocyprididae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Phoxinus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Leuciscidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Leucaspius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Leuciscidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Scardinius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Leuciscidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Notropis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Leuciscidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pimephales', null
  from family f where f.kingdom_id = 1 and f.latin = 'Leuciscidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rhodeus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Acheilognathidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Brachygobius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gobiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rhinogobius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Oxudercidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Chlamydogobius', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gobiidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Tateurndina', null
  from family f where f.kingdom_id = 1 and f.latin = 'Eleotridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Mogurnda', null
  from family f where f.kingdom_id = 1 and f.latin = 'Eleotridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Carinotetraodon', null
  from family f where f.kingdom_id = 1 and f.latin = 'Tetraodontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Dichotomyctere', null
  from family f where f.kingdom_id = 1 and f.latin = 'Tetraodontidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Toxotes', null
  from family f where f.kingdom_id = 1 and f.latin = 'Toxotidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Monodactylus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Monodactylidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Scatophagus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Scatophagidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Parambassis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Ambassidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Badis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Badidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Dario', null
  from family f where f.kingdom_id = 1 and f.latin = 'Badidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Channa', null
  from family f where f.kingdom_id = 1 and f.latin = 'Channidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Polypterus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Polypteridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gnathonemus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Mormyridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Enneacanthus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Centrarchidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lepomis', null
  from family f where f.kingdom_id = 1 and f.latin = 'Centrarchidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Elassoma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Elassomatidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gasterosteus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Gasterosteidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Etheostoma', null
  from family f where f.kingdom_id = 1 and f.latin = 'Percidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cottus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Cottidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Salaria', null
  from family f where f.kingdom_id = 1 and f.latin = 'Blenniidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Monocirrhus', null
  from family f where f.kingdom_id = 1 and f.latin = 'Polycentridae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Paracheirodon innesi', 'Neonsalmler',
    'Neonsalmler (Paracheirodon innesi) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Der wohl bekannteste Aquarienfisch; das leuchtend blaue Längsband wirkt am besten über dunklem Grund und in Gruppen ab 15 Tieren. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Paracheirodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Paracheirodon innesi';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Paracheirodon innesi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Paracheirodon innesi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Paracheirodon axelrodi', 'Roter Neon',
    'Roter Neon (Paracheirodon axelrodi) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Anders als beim Neonsalmler reicht das rote Band über die ganze Bauchseite; die Art braucht wärmeres und weicheres Wasser. Geeignet sind Temperaturen von 23 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Paracheirodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Paracheirodon axelrodi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Paracheirodon axelrodi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Paracheirodon simulans', 'Grüner Neon',
    'Grüner Neon (Paracheirodon simulans) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Der kleinste der drei Neons lebt in sehr saurem Schwarzwasser und ist für ruhige Artbecken geeignet. Geeignet sind Temperaturen von 24 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Paracheirodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Paracheirodon simulans';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Paracheirodon simulans';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon herbertaxelrodi', 'Schwarzer Neon',
    'Schwarzer Neon (Hyphessobrycon herbertaxelrodi) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Ein robuster Schwarmfisch mit grünlich leuchtendem Band über einem schwarzen Längsstreifen. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Hyphessobrycon herbertaxelrodi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon herbertaxelrodi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon eques', 'Blutsalmler',
    'Blutsalmler (Hyphessobrycon eques) stammt aus den Gebieten „Paraná, Paraguay und Pantanal“ und „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Lebhafter Schwarmfisch, der langflossige Mitbewohner zupfen kann. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Hyphessobrycon eques';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hyphessobrycon eques';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon eques';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon megalopterus', 'Schwarzer Phantomsalmler',
    'Schwarzer Phantomsalmler (Hyphessobrycon megalopterus) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Die Männchen zeigen mit großer, schwarzer Rückenflosse harmlose Imponierkämpfe. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Hyphessobrycon megalopterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon megalopterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon amandae', 'Feuersalmler',
    'Feuersalmler (Hyphessobrycon amandae) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Ein winziger, orangeroter Salmler, der am schönsten in dicht bepflanzten Becken mit gedämpftem Licht aussieht. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Hyphessobrycon amandae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Hyphessobrycon amandae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon sweglesi', 'Roter Phantomsalmler',
    'Roter Phantomsalmler (Hyphessobrycon sweglesi) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Bevorzugt etwas kühleres, weiches Wasser. Geeignet sind Temperaturen von 20 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Hyphessobrycon sweglesi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon sweglesi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon erythrostigma', 'Kirschflecksalmler',
    'Kirschflecksalmler (Hyphessobrycon erythrostigma) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Hochrückiger Salmler mit rotem Fleck in der Körpermitte; die Männchen tragen eine sichelförmige Rückenflosse. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hyphessobrycon erythrostigma';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Hyphessobrycon erythrostigma';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon bentosi', 'Schmucksalmler',
    'Schmucksalmler (Hyphessobrycon bentosi) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hyphessobrycon bentosi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon bentosi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hyphessobrycon pulchripinnis', 'Zitronensalmler',
    'Zitronensalmler (Hyphessobrycon pulchripinnis) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Die gelben Flossensäume leuchten bei guter Ernährung besonders kräftig. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hyphessobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hyphessobrycon pulchripinnis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hyphessobrycon pulchripinnis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemigrammus erythrozonus', 'Glühlichtsalmler',
    'Glühlichtsalmler (Hemigrammus erythrozonus) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Ein friedlicher Salmler mit leuchtend orangem Längsstreifen, sehr gut für Gesellschaftsbecken. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemigrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Hemigrammus erythrozonus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hemigrammus erythrozonus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemigrammus rhodostomus', 'Rotkopfsalmler',
    'Rotkopfsalmler (Hemigrammus rhodostomus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Die rote Kopffärbung ist ein guter Anzeiger für die Wasserqualität; sie verblasst bei Belastung. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemigrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hemigrammus rhodostomus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Hemigrammus rhodostomus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemigrammus bleheri', 'Rotkopfsalmler (Rio Negro)',
    'Rotkopfsalmler (Rio Negro) (Hemigrammus bleheri) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Wird oft mit dem Rotkopfsalmler verwechselt; die rote Färbung reicht weiter auf den Körper. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemigrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Hemigrammus bleheri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Hemigrammus bleheri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemigrammus ocellifer', 'Schlusslichtsalmler',
    'Schlusslichtsalmler (Hemigrammus ocellifer) stammt aus den Gebieten „Guayana-Schild“ und „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Ein robuster Schwarmfisch mit leuchtendem Fleck an der Schwanzwurzel. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemigrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Hemigrammus ocellifer';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hemigrammus ocellifer';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hemigrammus ocellifer';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemigrammus pulcher', 'Karfunkelsalmler',
    'Karfunkelsalmler (Hemigrammus pulcher) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemigrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hemigrammus pulcher';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hemigrammus pulcher';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gymnocorymbus ternetzi', 'Trauermantelsalmler',
    'Trauermantelsalmler (Gymnocorymbus ternetzi) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Anspruchslos; in Gruppen bleibt er friedlich, einzeln zupft er gern an Flossen. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gymnocorymbus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Gymnocorymbus ternetzi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Gymnocorymbus ternetzi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Moenkhausia sanctaefilomenae', 'Rotaugen-Moenkhausia',
    'Rotaugen-Moenkhausia (Moenkhausia sanctaefilomenae) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Ein ausdauernder Schwarmfisch, der weiche Pflanzen anfressen kann. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Moenkhausia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Moenkhausia sanctaefilomenae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Moenkhausia sanctaefilomenae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Moenkhausia pittieri', 'Brillantsalmler',
    'Brillantsalmler (Moenkhausia pittieri) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Moenkhausia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Moenkhausia pittieri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Moenkhausia pittieri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Thayeria boehlkei', 'Schrägschwimmer',
    'Schrägschwimmer (Thayeria boehlkei) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Schwimmt typischerweise schräg mit dem Kopf nach oben. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Thayeria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Thayeria boehlkei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Thayeria boehlkei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pristella maxillaris', 'Sternflecksalmler',
    'Sternflecksalmler (Pristella maxillaris) stammt aus den Gebieten „Guayana-Schild“ und „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Verträgt auch etwas härteres Wasser und ist daher ein guter Einsteigerfisch. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pristella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Pristella maxillaris';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Pristella maxillaris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pristella maxillaris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nematobrycon palmeri', 'Kaisersalmler',
    'Kaisersalmler (Nematobrycon palmeri) stammt aus Flüssen im Westen Kolumbiens. Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Die Männchen tragen einen dreizipfeligen Schwanz und grenzen kleine Reviere ab. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nematobrycon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5047 from species s where s.latin = 'Nematobrycon palmeri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Nematobrycon palmeri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Inpaichthys kerri', 'Blauer Kaisersalmler',
    'Blauer Kaisersalmler (Inpaichthys kerri) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Inpaichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Inpaichthys kerri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Inpaichthys kerri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aphyocharax anisitsi', 'Rotflossensalmler',
    'Rotflossensalmler (Aphyocharax anisitsi) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Ein sehr lebhafter, springfreudiger Schwimmer, der auch kühleres Wasser verträgt. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aphyocharax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Aphyocharax anisitsi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Aphyocharax anisitsi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Boehlkea fredcochui', 'Blauer Perusalmler',
    'Blauer Perusalmler (Boehlkea fredcochui) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Boehlkea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Boehlkea fredcochui';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Boehlkea fredcochui';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Astyanax mexicanus', 'Blinder Höhlensalmler',
    'Blinder Höhlensalmler (Astyanax mexicanus) stammt aus dem Gebiet „Quellgewässer Mexikos“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Die Höhlenform hat keine Augen und keine Färbung; sie findet ihr Futter mit dem Seitenlinienorgan. Geeignet sind Temperaturen von 20 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Astyanax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Astyanax mexicanus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Astyanax mexicanus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Phenacogrammus interruptus', 'Blauer Kongosalmler',
    'Blauer Kongosalmler (Phenacogrammus interruptus) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Die Männchen tragen lange, gefranste Flossen und schillern blau und golden. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Phenacogrammus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Phenacogrammus interruptus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Phenacogrammus interruptus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Arnoldichthys spilopterus', 'Afrikanischer Großschuppensalmler',
    'Afrikanischer Großschuppensalmler (Arnoldichthys spilopterus) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Arnoldichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Arnoldichthys spilopterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Arnoldichthys spilopterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nannostomus beckfordi', 'Längsbandziersalmler',
    'Längsbandziersalmler (Nannostomus beckfordi) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Nachts zeigen die Tiere ein anderes Farbkleid mit Querbinden. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nannostomus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Nannostomus beckfordi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Nannostomus beckfordi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nannostomus eques', 'Spitzmaulziersalmler',
    'Spitzmaulziersalmler (Nannostomus eques) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Steht schräg mit dem Kopf nach oben unter der Oberfläche. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nannostomus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Nannostomus eques';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Nannostomus eques';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nannostomus marginatus', 'Zwergziersalmler',
    'Zwergziersalmler (Nannostomus marginatus) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nannostomus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Nannostomus marginatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Nannostomus marginatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nannostomus trifasciatus', 'Dreibandziersalmler',
    'Dreibandziersalmler (Nannostomus trifasciatus) stammt aus den Gebieten „Rio Negro (Schwarzwasser)“ und „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nannostomus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Nannostomus trifasciatus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Nannostomus trifasciatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Nannostomus trifasciatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Copella arnoldi', 'Spritzsalmler',
    'Spritzsalmler (Copella arnoldi) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Das Paar springt zum Laichen aus dem Wasser und heftet die Eier an ein überhängendes Blatt; das Männchen hält sie feucht, indem es sie bespritzt. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Copella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Copella arnoldi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Copella arnoldi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pyrrhulina spilota', 'Tüpfelsalmler',
    'Tüpfelsalmler (Pyrrhulina spilota) stammt aus dem Gebiet „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pyrrhulina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Pyrrhulina spilota';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pyrrhulina spilota';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Carnegiella strigata', 'Marmorierter Beilbauchsalmler',
    'Marmorierter Beilbauchsalmler (Carnegiella strigata) stammt aus den Gebieten „Rio Negro (Schwarzwasser)“ und „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Carnegiella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Carnegiella strigata';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Carnegiella strigata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Carnegiella strigata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gasteropelecus sternicla', 'Silberbeilbauchfisch',
    'Silberbeilbauchfisch (Gasteropelecus sternicla) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gasteropelecus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Gasteropelecus sternicla';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Gasteropelecus sternicla';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anostomus anostomus', 'Prachtkopfsteher',
    'Prachtkopfsteher (Anostomus anostomus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 14 cm. Kann gegenüber Artgenossen zänkisch sein; man hält ihn einzeln oder in größerer Gruppe. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Anostomus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Anostomus anostomus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Anostomus anostomus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Chilodus punctatus', 'Punktierter Kopfsteher',
    'Punktierter Kopfsteher (Chilodus punctatus) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Chilodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Chilodus punctatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Chilodus punctatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Metynnis hypsauchen', 'Scheibensalmler',
    'Scheibensalmler (Metynnis hypsauchen) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Frisst Wasserpflanzen; gut mit harten Pflanzen wie Anubias oder Javafarn. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Metynnis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Metynnis hypsauchen';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Metynnis hypsauchen';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pygocentrus nattereri', 'Roter Piranha',
    'Roter Piranha (Pygocentrus nattereri) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Lebt im Schwarm, ist im Aquarium scheu und wird nur in großen Artbecken gepflegt. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pygocentrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pygocentrus nattereri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Pygocentrus nattereri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pygocentrus nattereri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras aeneus', 'Metallpanzerwels',
    'Metallpanzerwels (Corydoras aeneus) stammt aus den Gebieten „Paraná, Paraguay und Pantanal“ und „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Einer der robustesten Panzerwelse; er gründelt im Sand nach Futter und sollte in Gruppen ab sechs Tieren leben. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Corydoras aeneus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Corydoras aeneus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Corydoras aeneus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras paleatus', 'Marmorierter Panzerwels',
    'Marmorierter Panzerwels (Corydoras paleatus) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Bevorzugt kühleres Wasser und eignet sich daher nicht für sehr warme Becken. Geeignet sind Temperaturen von 18 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Corydoras paleatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Corydoras paleatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras sterbai', 'Sterbas Panzerwels',
    'Sterbas Panzerwels (Corydoras sterbai) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Verträgt höhere Temperaturen als viele andere Panzerwelse und passt deshalb zu Diskusfischen. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Corydoras sterbai';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras sterbai';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras panda', 'Panda-Panzerwels',
    'Panda-Panzerwels (Corydoras panda) stammt aus dem Gebiet „Andenbäche“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 22 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5047 from species s where s.latin = 'Corydoras panda';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras panda';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras julii', 'Juli-Panzerwels',
    'Juli-Panzerwels (Corydoras julii) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 23 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Corydoras julii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras julii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras trilineatus', 'Dreibinden-Panzerwels',
    'Dreibinden-Panzerwels (Corydoras trilineatus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Wird im Handel häufig als Corydoras julii angeboten. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Corydoras trilineatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras trilineatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras pygmaeus', 'Zwergpanzerwels',
    'Zwergpanzerwels (Corydoras pygmaeus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Schwimmt anders als die meisten Panzerwelse oft im freien Wasser. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Corydoras pygmaeus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras pygmaeus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras habrosus', 'Salz-und-Pfeffer-Panzerwels',
    'Salz-und-Pfeffer-Panzerwels (Corydoras habrosus) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Corydoras habrosus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras habrosus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras hastatus', 'Sichelfleck-Panzerwels',
    'Sichelfleck-Panzerwels (Corydoras hastatus) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 22 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Corydoras hastatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras hastatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras adolfoi', 'Adolfos Panzerwels',
    'Adolfos Panzerwels (Corydoras adolfoi) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Corydoras adolfoi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Corydoras adolfoi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras duplicareus', 'Falscher Adolfos Panzerwels',
    'Falscher Adolfos Panzerwels (Corydoras duplicareus) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Corydoras duplicareus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Corydoras duplicareus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras schwartzi', 'Schwartz’ Panzerwels',
    'Schwartz’ Panzerwels (Corydoras schwartzi) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Corydoras schwartzi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras schwartzi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corydoras metae', 'Meta-Panzerwels',
    'Meta-Panzerwels (Corydoras metae) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Corydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Corydoras metae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Corydoras metae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Megalechis thoracata', 'Schwielenwels',
    'Schwielenwels (Megalechis thoracata) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Das Männchen baut ein Schaumnest unter einem Blatt und bewacht es. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Megalechis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Megalechis thoracata';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Megalechis thoracata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Megalechis thoracata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ancistrus sp.', 'Antennenwels',
    'Antennenwels (Ancistrus sp.) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Unter diesem Namen werden die im Handel verbreiteten Antennenwelse geführt, deren genaue Art meist nicht bekannt ist. Sie raspeln Aufwuchs, brauchen Holz und Höhlen; die Männchen tragen Hautauswüchse am Kopf und bewachen das Gelege in einer Höhle. Geeignet sind Temperaturen von 22 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Ancistrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Ancistrus sp.';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Ancistrus sp.';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Ancistrus sp.';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ancistrus dolichopterus', 'Blauer Antennenwels',
    'Blauer Antennenwels (Ancistrus dolichopterus) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Ancistrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Ancistrus dolichopterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Ancistrus dolichopterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Otocinclus affinis', 'Ohrgitter-Harnischwels',
    'Ohrgitter-Harnischwels (Otocinclus affinis) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Ein kleiner Aufwuchsfresser für bepflanzte Becken; er braucht eine Gruppe und zusätzlich Gemüse. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Otocinclus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Otocinclus affinis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Otocinclus affinis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Otocinclus vittatus', 'Gestreifter Ohrgitterwels',
    'Gestreifter Ohrgitterwels (Otocinclus vittatus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 22 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Otocinclus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Otocinclus vittatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Otocinclus vittatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hypancistrus zebra', 'Zebra-Harnischwels (L 46)',
    'Zebra-Harnischwels (L 46) (Hypancistrus zebra) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. In der Natur streng geschützt; braucht warmes, sehr sauerstoffreiches Wasser mit Strömung und frisst überwiegend tierische Kost. Geeignet sind Temperaturen von 27 bis 31 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hypancistrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Hypancistrus zebra';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Hypancistrus zebra';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Panaque nigrolineatus', 'Schwarzlinien-Harnischwels (L 190)',
    'Schwarzlinien-Harnischwels (L 190) (Panaque nigrolineatus) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 35 cm. Raspelt große Mengen Holz und wird sehr groß. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Panaque';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Panaque nigrolineatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Panaque nigrolineatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pterygoplichthys gibbiceps', 'Segelschilderwels',
    'Segelschilderwels (Pterygoplichthys gibbiceps) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 45 cm. Wird sehr groß und ist nur für große Becken geeignet. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pterygoplichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pterygoplichthys gibbiceps';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pterygoplichthys gibbiceps';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pterygoplichthys pardalis', 'Leopard-Schilderwels',
    'Leopard-Schilderwels (Pterygoplichthys pardalis) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 40 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pterygoplichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pterygoplichthys pardalis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pterygoplichthys pardalis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rineloricaria lanceolata', 'Lanzen-Hexenwels',
    'Lanzen-Hexenwels (Rineloricaria lanceolata) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Ein ruhiger, friedlicher Aufwuchsfresser; das Männchen bewacht das Gelege in einer Röhre. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rineloricaria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Rineloricaria lanceolata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Rineloricaria lanceolata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Farlowella vittata', 'Nadelwels',
    'Nadelwels (Farlowella vittata) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Farlowella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Farlowella vittata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Farlowella vittata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sturisomatichthys panamensis', 'Panama-Störwels',
    'Panama-Störwels (Sturisomatichthys panamensis) stammt aus Flüssen Panamas, Kolumbiens und Ecuadors. Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sturisomatichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5047 from species s where s.latin = 'Sturisomatichthys panamensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Sturisomatichthys panamensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Baryancistrus xanthellus', 'Goldsaum-Harnischwels (L 18)',
    'Goldsaum-Harnischwels (L 18) (Baryancistrus xanthellus) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Baryancistrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Baryancistrus xanthellus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Baryancistrus xanthellus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Peckoltia compta', 'Tigerharnischwels (L 134)',
    'Tigerharnischwels (L 134) (Peckoltia compta) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Peckoltia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Peckoltia compta';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Peckoltia compta';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Synodontis nigriventris', 'Rückenschwimmender Kongowels',
    'Rückenschwimmender Kongowels (Synodontis nigriventris) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Schwimmt gewohnheitsmäßig mit dem Bauch nach oben und sucht so Futter an Blattunterseiten. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Synodontis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Synodontis nigriventris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Synodontis nigriventris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Synodontis multipunctatus', 'Kuckuckswels',
    'Kuckuckswels (Synodontis multipunctatus) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Legt seine Eier zwischen die Eier maulbrütender Buntbarsche, die dann die jungen Welse mit ausbrüten. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Synodontis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Synodontis multipunctatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Synodontis multipunctatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Synodontis eupterus', 'Fahnen-Fiederbartwels',
    'Fahnen-Fiederbartwels (Synodontis eupterus) stammt aus dem Gebiet „Nil und Flüsse Ostafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Synodontis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Synodontis eupterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Synodontis eupterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Kryptopterus vitreolus', 'Glaswels',
    'Glaswels (Kryptopterus vitreolus) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Durchsichtiger, friedlicher Schwarmwels, der im freien Wasser steht; er braucht eine Gruppe und ruhige Mitbewohner. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Kryptopterus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Kryptopterus vitreolus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Kryptopterus vitreolus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pimelodus pictus', 'Engelswels',
    'Engelswels (Pimelodus pictus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pimelodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pimelodus pictus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pimelodus pictus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Platydoras armatulus', 'Dornwels',
    'Dornwels (Platydoras armatulus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Beim Herausnehmen aus dem Wasser verhakt er sich leicht mit seinen Stacheln im Netz. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Platydoras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Platydoras armatulus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Platydoras armatulus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pangasianodon hypophthalmus', 'Haiwels',
    'Haiwels (Pangasianodon hypophthalmus) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 100 cm. Wird häufig als Jungfisch verkauft, wächst aber für Heimaquarien viel zu groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pangasianodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Pangasianodon hypophthalmus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pangasianodon hypophthalmus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pterophyllum scalare', 'Segelflosser',
    'Segelflosser (Pterophyllum scalare) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Der klassische Skalar ist ein ruhiger Buntbarsch für hohe Becken; erwachsene Tiere fressen kleine Fische wie Neons. Er wird als Gruppe oder als Paar gehalten und laicht auf Blättern. Geeignet sind Temperaturen von 24 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pterophyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pterophyllum scalare';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Pterophyllum scalare';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pterophyllum scalare';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pterophyllum altum', 'Hoher Segelflosser',
    'Hoher Segelflosser (Pterophyllum altum) stammt aus den Gebieten „Orinoko“ und „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 18 cm. Braucht sehr weiches, saures Wasser und hohe Becken. Geeignet sind Temperaturen von 27 bis 31 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pterophyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Pterophyllum altum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Pterophyllum altum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pterophyllum altum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Symphysodon aequifasciatus', 'Diskus',
    'Diskus (Symphysodon aequifasciatus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Der König der Aquarienfische braucht sehr saubere, warme und weiche Wasserverhältnisse und häufige Wasserwechsel. Die Eltern ernähren die Jungen mit einem Hautsekret. Geeignet sind Temperaturen von 27 bis 31 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Symphysodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Symphysodon aequifasciatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Symphysodon aequifasciatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Symphysodon discus', 'Heckel-Diskus',
    'Heckel-Diskus (Symphysodon discus) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Erkennbar an der breiten, dunklen Mittelbinde. Geeignet sind Temperaturen von 28 bis 31 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Symphysodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Symphysodon discus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Symphysodon discus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Mikrogeophagus ramirezi', 'Schmetterlingsbuntbarsch',
    'Schmetterlingsbuntbarsch (Mikrogeophagus ramirezi) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Ein farbenprächtiger Zwergbuntbarsch, der warmes, weiches Wasser braucht; das Paar laicht offen auf Steinen. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Mikrogeophagus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Mikrogeophagus ramirezi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Mikrogeophagus ramirezi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Mikrogeophagus altispinosus', 'Bolivianischer Schmetterlingsbuntbarsch',
    'Bolivianischer Schmetterlingsbuntbarsch (Mikrogeophagus altispinosus) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Robuster als der Schmetterlingsbuntbarsch und verträgt etwas härteres Wasser. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Mikrogeophagus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Mikrogeophagus altispinosus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Mikrogeophagus altispinosus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Apistogramma cacatuoides', 'Kakadu-Zwergbuntbarsch',
    'Kakadu-Zwergbuntbarsch (Apistogramma cacatuoides) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Das Männchen trägt eine kammartig ausgezogene Rückenflosse; das Weibchen betreut die Brut in einer Höhle. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Apistogramma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Apistogramma cacatuoides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Apistogramma cacatuoides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Apistogramma agassizii', 'Agassiz-Zwergbuntbarsch',
    'Agassiz-Zwergbuntbarsch (Apistogramma agassizii) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Apistogramma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Apistogramma agassizii';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Apistogramma agassizii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Apistogramma agassizii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Apistogramma borellii', 'Borellis Zwergbuntbarsch',
    'Borellis Zwergbuntbarsch (Apistogramma borellii) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Verträgt kühleres Wasser als die meisten Zwergbuntbarsche. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Apistogramma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Apistogramma borellii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Apistogramma borellii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Apistogramma macmasteri', 'Villavicencio-Zwergbuntbarsch',
    'Villavicencio-Zwergbuntbarsch (Apistogramma macmasteri) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Apistogramma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Apistogramma macmasteri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Apistogramma macmasteri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Apistogramma hongsloi', 'Rotstrich-Zwergbuntbarsch',
    'Rotstrich-Zwergbuntbarsch (Apistogramma hongsloi) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Apistogramma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Apistogramma hongsloi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Apistogramma hongsloi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Dicrossus filamentosus', 'Schachbrettbuntbarsch',
    'Schachbrettbuntbarsch (Dicrossus filamentosus) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Dicrossus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Dicrossus filamentosus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Dicrossus filamentosus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nannacara anomala', 'Glänzender Zwergbuntbarsch',
    'Glänzender Zwergbuntbarsch (Nannacara anomala) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nannacara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Nannacara anomala';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Nannacara anomala';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Laetacara curviceps', 'Tüpfelbuntbarsch',
    'Tüpfelbuntbarsch (Laetacara curviceps) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Laetacara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Laetacara curviceps';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Laetacara curviceps';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Laetacara dorsigera', 'Rotbrust-Buntbarsch',
    'Rotbrust-Buntbarsch (Laetacara dorsigera) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Laetacara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Laetacara dorsigera';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Laetacara dorsigera';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cleithracara maronii', 'Maronis Spitzkopfbuntbarsch',
    'Maronis Spitzkopfbuntbarsch (Cleithracara maronii) stammt aus dem Gebiet „Guayana-Schild“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Ein sehr friedlicher Buntbarsch, der bei Gefahr die Färbung wechselt. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Cleithracara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5045 from species s where s.latin = 'Cleithracara maronii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Cleithracara maronii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Andinoacara pulcher', 'Blaupunktbuntbarsch',
    'Blaupunktbuntbarsch (Andinoacara pulcher) stammt aus dem Gebiet „Andenbäche“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Andinoacara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5047 from species s where s.latin = 'Andinoacara pulcher';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Andinoacara pulcher';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Geophagus altifrons', 'Hochstirn-Erdfresser',
    'Hochstirn-Erdfresser (Geophagus altifrons) stammt aus dem Gebiet „Klarwasserflüsse (Xingu, Tapajós)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Siebt den Sand nach Nahrung durch; der Bodengrund muss fein sein. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Geophagus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5043 from species s where s.latin = 'Geophagus altifrons';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Geophagus altifrons';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Satanoperca jurupari', 'Teufelsangel',
    'Teufelsangel (Satanoperca jurupari) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Satanoperca';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Satanoperca jurupari';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Satanoperca jurupari';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gymnogeophagus balzanii', 'Paraguay-Buntbarsch',
    'Paraguay-Buntbarsch (Gymnogeophagus balzanii) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gymnogeophagus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Gymnogeophagus balzanii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Gymnogeophagus balzanii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Astronotus ocellatus', 'Pfauenaugenbuntbarsch',
    'Pfauenaugenbuntbarsch (Astronotus ocellatus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 35 cm. Ein großer, ruhiger Buntbarsch, der sehr zutraulich wird und große Becken braucht. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Astronotus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Astronotus ocellatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Astronotus ocellatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Uaru amphiacanthoides', 'Keilfleckbuntbarsch',
    'Keilfleckbuntbarsch (Uaru amphiacanthoides) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Uaru';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Uaru amphiacanthoides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Uaru amphiacanthoides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Heros severus', 'Augenfleckbuntbarsch',
    'Augenfleckbuntbarsch (Heros severus) stammt aus dem Gebiet „Rio Negro (Schwarzwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Heros';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5042 from species s where s.latin = 'Heros severus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Heros severus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Mesonauta festivus', 'Flaggenbuntbarsch',
    'Flaggenbuntbarsch (Mesonauta festivus) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Mesonauta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Mesonauta festivus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Mesonauta festivus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Amatitlania nigrofasciata', 'Zebrabuntbarsch',
    'Zebrabuntbarsch (Amatitlania nigrofasciata) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Ein robuster, sehr produktiver Buntbarsch, der sein Revier heftig verteidigt. Geeignet sind Temperaturen von 22 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Amatitlania';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Amatitlania nigrofasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Amatitlania nigrofasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Thorichthys meeki', 'Feuermaulbuntbarsch',
    'Feuermaulbuntbarsch (Thorichthys meeki) stammt aus dem Gebiet „Cenoten der Halbinsel Yucatán“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Droht mit aufgeblähter, roter Kehle. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Thorichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5039 from species s where s.latin = 'Thorichthys meeki';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Thorichthys meeki';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rocio octofasciata', 'Achtbinden-Buntbarsch',
    'Achtbinden-Buntbarsch (Rocio octofasciata) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rocio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Rocio octofasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Rocio octofasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Herichthys cyanoguttatus', 'Texasbuntbarsch',
    'Texasbuntbarsch (Herichthys cyanoguttatus) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Der nördlichste Buntbarsch Amerikas; er verträgt kühleres Wasser. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Herichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Herichthys cyanoguttatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Herichthys cyanoguttatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Amphilophus citrinellus', 'Zitronenbuntbarsch',
    'Zitronenbuntbarsch (Amphilophus citrinellus) stammt aus dem Gebiet „Kraterseen Nicaraguas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Entwickelt im Alter einen Stirnbuckel und ist sehr revierbezogen. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Amphilophus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5037 from species s where s.latin = 'Amphilophus citrinellus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Amphilophus citrinellus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hypsophrys nicaraguensis', 'Nicaragua-Buntbarsch',
    'Nicaragua-Buntbarsch (Hypsophrys nicaraguensis) stammt aus dem Gebiet „Kraterseen Nicaraguas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hypsophrys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5037 from species s where s.latin = 'Hypsophrys nicaraguensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Hypsophrys nicaraguensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pelvicachromis pulcher', 'Purpurprachtbarsch',
    'Purpurprachtbarsch (Pelvicachromis pulcher) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Ein beliebter Höhlenbrüter; das Paar führt die Jungen gemeinsam durch das Becken. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pelvicachromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Pelvicachromis pulcher';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pelvicachromis pulcher';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pelvicachromis taeniatus', 'Smaragdprachtbarsch',
    'Smaragdprachtbarsch (Pelvicachromis taeniatus) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 23 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pelvicachromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Pelvicachromis taeniatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pelvicachromis taeniatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anomalochromis thomasi', 'Afrikanischer Schmetterlingsbuntbarsch',
    'Afrikanischer Schmetterlingsbuntbarsch (Anomalochromis thomasi) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Anomalochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anomalochromis thomasi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Anomalochromis thomasi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemichromis guttatus', 'Roter Cichlide',
    'Roter Cichlide (Hemichromis guttatus) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Hemichromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Hemichromis guttatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hemichromis guttatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Steatocranus casuarius', 'Buckelkopfbuntbarsch',
    'Buckelkopfbuntbarsch (Steatocranus casuarius) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Lebt in den Stromschnellen des Kongo und braucht sauerstoffreiches Wasser mit Strömung. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Steatocranus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Steatocranus casuarius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Steatocranus casuarius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Labidochromis caeruleus', 'Gelber Labidochromis',
    'Gelber Labidochromis (Labidochromis caeruleus) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Der friedlichste der bekannten Mbuna; das Weibchen brütet die Eier im Maul aus. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Labidochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Labidochromis caeruleus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Labidochromis caeruleus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Maylandia estherae', 'Roter Zebrabuntbarsch',
    'Roter Zebrabuntbarsch (Maylandia estherae) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Maylandia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Maylandia estherae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Maylandia estherae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Maylandia zebra', 'Blauer Malawibuntbarsch',
    'Blauer Malawibuntbarsch (Maylandia zebra) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Maylandia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Maylandia zebra';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Maylandia zebra';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanochromis auratus', 'Türkisgoldbarsch',
    'Türkisgoldbarsch (Melanochromis auratus) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 11 cm. Die Männchen sind sehr streitbar; man hält sie mit mehreren Weibchen. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Melanochromis auratus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Melanochromis auratus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Chindongo saulosi', 'Saulosi-Buntbarsch',
    'Saulosi-Buntbarsch (Chindongo saulosi) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Die Weibchen sind gelb, die Männchen blau mit schwarzen Querbinden. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Chindongo';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Chindongo saulosi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Chindongo saulosi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Labeotropheus trewavasae', 'Trewavas-Buntbarsch',
    'Trewavas-Buntbarsch (Labeotropheus trewavasae) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Labeotropheus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Labeotropheus trewavasae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Labeotropheus trewavasae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Iodotropheus sprengerae', 'Rostbuntbarsch',
    'Rostbuntbarsch (Iodotropheus sprengerae) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Iodotropheus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Iodotropheus sprengerae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Iodotropheus sprengerae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aulonocara jacobfreibergi', 'Kaiserbuntbarsch',
    'Kaiserbuntbarsch (Aulonocara jacobfreibergi) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 14 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aulonocara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Aulonocara jacobfreibergi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Aulonocara jacobfreibergi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aulonocara stuartgranti', 'Stuartgranti-Kaiserbuntbarsch',
    'Stuartgranti-Kaiserbuntbarsch (Aulonocara stuartgranti) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aulonocara';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Aulonocara stuartgranti';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Aulonocara stuartgranti';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Copadichromis borleyi', 'Rotflossen-Borleyi',
    'Rotflossen-Borleyi (Copadichromis borleyi) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Copadichromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Copadichromis borleyi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Copadichromis borleyi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nimbochromis venustus', 'Giraffenbuntbarsch',
    'Giraffenbuntbarsch (Nimbochromis venustus) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nimbochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Nimbochromis venustus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Nimbochromis venustus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sciaenochromis fryeri', 'Blauer Malawi-Haplochromis',
    'Blauer Malawi-Haplochromis (Sciaenochromis fryeri) stammt aus dem Gebiet „Malawisee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 16 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sciaenochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5012 from species s where s.latin = 'Sciaenochromis fryeri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5205' where s.latin = 'Sciaenochromis fryeri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Neolamprologus brichardi', 'Prinzessin von Burundi',
    'Prinzessin von Burundi (Neolamprologus brichardi) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Lebt in Familienverbänden, in denen ältere Jungtiere bei der Aufzucht der jüngeren helfen. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Neolamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Neolamprologus brichardi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Neolamprologus brichardi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Neolamprologus multifasciatus', 'Vielstreifen-Schneckenbuntbarsch',
    'Vielstreifen-Schneckenbuntbarsch (Neolamprologus multifasciatus) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Einer der kleinsten Buntbarsche; er lebt in Kolonien in leeren Schneckenhäusern. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Neolamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Neolamprologus multifasciatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Neolamprologus multifasciatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lamprologus ocellatus', 'Schneckenbuntbarsch',
    'Schneckenbuntbarsch (Lamprologus ocellatus) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Lamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Lamprologus ocellatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Lamprologus ocellatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Neolamprologus leleupi', 'Goldener Tanganjika-Buntbarsch',
    'Goldener Tanganjika-Buntbarsch (Neolamprologus leleupi) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Neolamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Neolamprologus leleupi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Neolamprologus leleupi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Julidochromis regani', 'Regans Schlankcichlide',
    'Regans Schlankcichlide (Julidochromis regani) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Julidochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Julidochromis regani';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Julidochromis regani';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Julidochromis marlieri', 'Schachbrett-Schlankcichlide',
    'Schachbrett-Schlankcichlide (Julidochromis marlieri) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 13 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Julidochromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Julidochromis marlieri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Julidochromis marlieri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Altolamprologus calvus', 'Calvus',
    'Calvus (Altolamprologus calvus) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 14 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Altolamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Altolamprologus calvus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Altolamprologus calvus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Altolamprologus compressiceps', 'Kompressiceps',
    'Kompressiceps (Altolamprologus compressiceps) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 13 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Altolamprologus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Altolamprologus compressiceps';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Altolamprologus compressiceps';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Tropheus moorii', 'Brabantbuntbarsch',
    'Brabantbuntbarsch (Tropheus moorii) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Ein reiner Aufwuchsfresser, der in großen Gruppen gehalten werden muss, da er innerartlich sehr aggressiv ist. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Tropheus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Tropheus moorii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Tropheus moorii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cyprichromis leptosoma', 'Heringscichlide',
    'Heringscichlide (Cyprichromis leptosoma) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 11 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Cyprichromis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Cyprichromis leptosoma';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Cyprichromis leptosoma';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cyphotilapia frontosa', 'Beulenkopfmaulbrüter',
    'Beulenkopfmaulbrüter (Cyphotilapia frontosa) stammt aus dem Gebiet „Tanganjikasee“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 35 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Cyphotilapia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5013 from species s where s.latin = 'Cyphotilapia frontosa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5206' where s.latin = 'Cyphotilapia frontosa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pundamilia nyererei', 'Nyereres Victoriabuntbarsch',
    'Nyereres Victoriabuntbarsch (Pundamilia nyererei) stammt aus dem Gebiet „Victoriasee und Nebenseen“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. In der Natur durch den Nilbarsch stark bedroht; im Aquarium wird die Art erhalten. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pundamilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5014 from species s where s.latin = 'Pundamilia nyererei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Pundamilia nyererei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Astatotilapia latifasciata', 'Zebra-Maulbrüter',
    'Zebra-Maulbrüter (Astatotilapia latifasciata) stammt aus dem Gebiet „Victoriasee und Nebenseen“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Astatotilapia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5014 from species s where s.latin = 'Astatotilapia latifasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Astatotilapia latifasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pseudetroplus maculatus', 'Punktierter Buntbarsch',
    'Punktierter Buntbarsch (Pseudetroplus maculatus) stammt aus den Gebieten „Flüsse Indiens und Bangladeschs“ und „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Lebt in Süß- und Brackwasser Südindiens und Sri Lankas. Geeignet sind Temperaturen von 23 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pseudetroplus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Pseudetroplus maculatus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Pseudetroplus maculatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Pseudetroplus maculatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Etroplus suratensis', 'Grüner Chromide',
    'Grüner Chromide (Etroplus suratensis) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Etroplus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Etroplus suratensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Etroplus suratensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Paretroplus menarambo', 'Menarambo-Buntbarsch',
    'Menarambo-Buntbarsch (Paretroplus menarambo) stammt aus dem Gebiet „Madagaskar“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. In der Natur vermutlich ausgestorben; die Art überlebt in Aquarien und Erhaltungszuchten. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Paretroplus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5018 from species s where s.latin = 'Paretroplus menarambo';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Paretroplus menarambo';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Betta splendens', 'Siamesischer Kampffisch',
    'Siamesischer Kampffisch (Betta splendens) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Männchen werden einzeln gehalten, da sie einander bis zur Erschöpfung bekämpfen. Das Männchen baut ein Schaumnest und pflegt Eier und Larven. Geeignet sind Temperaturen von 24 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Betta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Betta splendens';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Betta splendens';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Betta imbellis', 'Friedlicher Kampffisch',
    'Friedlicher Kampffisch (Betta imbellis) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Betta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Betta imbellis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Betta imbellis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Betta imbellis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Betta macrostoma', 'Brunei-Kampffisch',
    'Brunei-Kampffisch (Betta macrostoma) stammt aus dem Gebiet „Regenwaldbäche Borneos“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Betta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Betta macrostoma';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Betta macrostoma';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichogaster lalius', 'Zwergfadenfisch',
    'Zwergfadenfisch (Trichogaster lalius) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Das Männchen baut ein Schaumnest mit Pflanzenteilen; es sollte in einem ruhigen Becken gepflegt werden. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichogaster';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Trichogaster lalius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichogaster lalius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichogaster chuna', 'Honiggurami',
    'Honiggurami (Trichogaster chuna) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichogaster';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Trichogaster chuna';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichogaster chuna';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichopodus trichopterus', 'Punktierter Fadenfisch',
    'Punktierter Fadenfisch (Trichopodus trichopterus) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Ein robuster Fadenfisch mit zahlreichen Zuchtformen, darunter der Blaue Fadenfisch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichopodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Trichopodus trichopterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Trichopodus trichopterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichopodus leerii', 'Mosaikfadenfisch',
    'Mosaikfadenfisch (Trichopodus leerii) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Einer der schönsten Fadenfische; er ist friedlich und braucht ein ruhiges, bepflanztes Becken. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichopodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Trichopodus leerii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichopodus leerii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichopodus microlepis', 'Mondscheinfadenfisch',
    'Mondscheinfadenfisch (Trichopodus microlepis) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichopodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Trichopodus microlepis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichopodus microlepis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Macropodus opercularis', 'Paradiesfisch',
    'Paradiesfisch (Macropodus opercularis) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Einer der ersten Aquarienfische Europas; er verträgt ungeheizte Becken. Geeignet sind Temperaturen von 16 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Macropodus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Macropodus opercularis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Macropodus opercularis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichopsis pumila', 'Zwerggurami',
    'Zwerggurami (Trichopsis pumila) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Die Tiere geben knurrende Laute von sich. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichopsis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Trichopsis pumila';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichopsis pumila';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trichopsis vittata', 'Knurrender Gurami',
    'Knurrender Gurami (Trichopsis vittata) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trichopsis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Trichopsis vittata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Trichopsis vittata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sphaerichthys osphromenoides', 'Schokoladengurami',
    'Schokoladengurami (Sphaerichthys osphromenoides) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Ein empfindlicher Maulbrüter aus Schwarzwassersümpfen. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sphaerichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Sphaerichthys osphromenoides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Sphaerichthys osphromenoides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Parosphromenus deissneri', 'Prachtgurami',
    'Prachtgurami (Parosphromenus deissneri) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Parosphromenus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Parosphromenus deissneri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Parosphromenus deissneri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Belontia signata', 'Ceylon-Makropode',
    'Ceylon-Makropode (Belontia signata) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 13 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Belontia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Belontia signata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Belontia signata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Malpulutta kretseri', 'Spitzschwanz-Makropode',
    'Spitzschwanz-Makropode (Malpulutta kretseri) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Malpulutta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Malpulutta kretseri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Malpulutta kretseri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Osphronemus goramy', 'Riesengurami',
    'Riesengurami (Osphronemus goramy) stammt aus den Gebieten „Mekong“ und „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 60 cm. Ein wichtiger Speisefisch, der für Heimaquarien viel zu groß wird. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Osphronemus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Osphronemus goramy';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Osphronemus goramy';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Osphronemus goramy';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Helostoma temminckii', 'Küssender Gurami',
    'Küssender Gurami (Helostoma temminckii) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Das Küssen ist ein ritualisierter Kampf zwischen Rivalen. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Helostoma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Helostoma temminckii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Helostoma temminckii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ctenopoma acutirostre', 'Leopard-Buschfisch',
    'Leopard-Buschfisch (Ctenopoma acutirostre) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Ctenopoma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Ctenopoma acutirostre';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Ctenopoma acutirostre';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Microctenopoma ansorgii', 'Orange-Buschfisch',
    'Orange-Buschfisch (Microctenopoma ansorgii) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Microctenopoma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Microctenopoma ansorgii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Microctenopoma ansorgii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anabas testudineus', 'Kletterfisch',
    'Kletterfisch (Anabas testudineus) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 22 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Anabas';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Anabas testudineus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anabas testudineus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia boesemani', 'Boesemans Regenbogenfisch',
    'Boesemans Regenbogenfisch (Melanotaenia boesemani) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Die vordere Körperhälfte ist blau, die hintere orange; die volle Färbung zeigen erst ältere Männchen. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Melanotaenia boesemani';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Melanotaenia boesemani';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia praecox', 'Neon-Regenbogenfisch',
    'Neon-Regenbogenfisch (Melanotaenia praecox) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Melanotaenia praecox';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Melanotaenia praecox';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia lacustris', 'Blauer Regenbogenfisch',
    'Blauer Regenbogenfisch (Melanotaenia lacustris) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Melanotaenia lacustris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Melanotaenia lacustris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia trifasciata', 'Dreistreifen-Regenbogenfisch',
    'Dreistreifen-Regenbogenfisch (Melanotaenia trifasciata) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Melanotaenia trifasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Melanotaenia trifasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia australis', 'Australischer Regenbogenfisch',
    'Australischer Regenbogenfisch (Melanotaenia australis) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Melanotaenia australis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Melanotaenia australis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanotaenia splendida', 'Schmuck-Regenbogenfisch',
    'Schmuck-Regenbogenfisch (Melanotaenia splendida) stammt aus den Gebieten „Flüsse Nord- und Ostaustraliens“ und „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Melanotaenia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Melanotaenia splendida';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Melanotaenia splendida';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Melanotaenia splendida';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Glossolepis incisus', 'Lachsroter Regenbogenfisch',
    'Lachsroter Regenbogenfisch (Glossolepis incisus) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Glossolepis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Glossolepis incisus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Glossolepis incisus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Iriatherina werneri', 'Fadenregenbogenfisch',
    'Fadenregenbogenfisch (Iriatherina werneri) stammt aus den Gebieten „Flüsse und Seen Neuguineas“ und „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Die Männchen tragen lange, fadenförmige Flossenstrahlen; die Art braucht ruhige, kleine Mitbewohner. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Iriatherina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Iriatherina werneri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Iriatherina werneri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Iriatherina werneri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pseudomugil furcatus', 'Gabelschwanz-Blauauge',
    'Gabelschwanz-Blauauge (Pseudomugil furcatus) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pseudomugil';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Pseudomugil furcatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pseudomugil furcatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pseudomugil gertrudae', 'Gertrudes Blauauge',
    'Gertrudes Blauauge (Pseudomugil gertrudae) stammt aus den Gebieten „Flüsse Nord- und Ostaustraliens“ und „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pseudomugil';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Pseudomugil gertrudae';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Pseudomugil gertrudae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pseudomugil gertrudae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pseudomugil signifer', 'Pazifik-Blauauge',
    'Pazifik-Blauauge (Pseudomugil signifer) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pseudomugil';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Pseudomugil signifer';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pseudomugil signifer';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Marosatherina ladigesi', 'Celebes-Sonnenstrahlfisch',
    'Celebes-Sonnenstrahlfisch (Marosatherina ladigesi) stammt aus Flüssen im Süden Sulawesis. Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Marosatherina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Marosatherina ladigesi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Marosatherina ladigesi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Bedotia madagascariensis', 'Madagaskar-Ährenfisch',
    'Madagaskar-Ährenfisch (Bedotia madagascariensis) stammt aus dem Gebiet „Madagaskar“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Bedotia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5018 from species s where s.latin = 'Bedotia madagascariensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Bedotia madagascariensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aphyosemion australe', 'Bunter Prachtkärpfling',
    'Bunter Prachtkärpfling (Aphyosemion australe) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Ein nicht saisonaler Killifisch, der über viele Wochen Eier in Pflanzen oder Laichmops ablegt. Geeignet sind Temperaturen von 21 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aphyosemion';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Aphyosemion australe';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Aphyosemion australe';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Fundulopanchax gardneri', 'Stahlblauer Prachtkärpfling',
    'Stahlblauer Prachtkärpfling (Fundulopanchax gardneri) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Fundulopanchax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Fundulopanchax gardneri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Fundulopanchax gardneri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nothobranchius rachovii', 'Rachows Prachtgrundkärpfling',
    'Rachows Prachtgrundkärpfling (Nothobranchius rachovii) stammt aus dem Gebiet „Nil und Flüsse Ostafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Ein Saisonfisch aus Tümpeln, die jährlich austrocknen; die Eier überdauern im Boden. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nothobranchius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Nothobranchius rachovii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Nothobranchius rachovii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nothobranchius furzeri', 'Türkiser Prachtgrundkärpfling',
    'Türkiser Prachtgrundkärpfling (Nothobranchius furzeri) stammt aus dem Gebiet „Nil und Flüsse Ostafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Einer der kurzlebigsten Wirbeltiere überhaupt und deshalb ein Modellorganismus der Altersforschung. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nothobranchius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Nothobranchius furzeri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Nothobranchius furzeri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Epiplatys dageti', 'Rotkehlhechtling',
    'Rotkehlhechtling (Epiplatys dageti) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Epiplatys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Epiplatys dageti';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Epiplatys dageti';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aplocheilus lineatus', 'Streifenhechtling',
    'Streifenhechtling (Aplocheilus lineatus) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aplocheilus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Aplocheilus lineatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Aplocheilus lineatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aplocheilus dayi', 'Ceylon-Hechtling',
    'Ceylon-Hechtling (Aplocheilus dayi) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aplocheilus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Aplocheilus dayi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Aplocheilus dayi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poropanchax normani', 'Leuchtaugenfisch',
    'Leuchtaugenfisch (Poropanchax normani) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poropanchax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Poropanchax normani';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Poropanchax normani';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Oryzias latipes', 'Japanischer Reiskärpfling',
    'Japanischer Reiskärpfling (Oryzias latipes) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Der Medaka ist in Japan ein traditioneller Teichfisch und ein wichtiger Versuchsfisch. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Oryzias';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Oryzias latipes';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Oryzias latipes';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Oryzias woworae', 'Blauer Reiskärpfling',
    'Blauer Reiskärpfling (Oryzias woworae) stammt von der Insel Muna vor Sulawesi. Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Oryzias';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Oryzias woworae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Oryzias woworae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pantodon buchholzi', 'Schmetterlingsfisch',
    'Schmetterlingsfisch (Pantodon buchholzi) stammt aus den Gebieten „Kongobecken“ und „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 25 bis 29 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pantodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Pantodon buchholzi';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Pantodon buchholzi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pantodon buchholzi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poecilia reticulata', 'Guppy',
    'Guppy (Poecilia reticulata) stammt aus den Gebieten „Gewässer der Karibikinseln“ und „Orinoko“ (Mittelamerika, Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Der bekannteste Lebendgebärende mit unzähligen Zuchtformen; ein Weibchen bringt alle vier Wochen Junge zur Welt. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poecilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5040 from species s where s.latin = 'Poecilia reticulata';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Poecilia reticulata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Poecilia reticulata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poecilia wingei', 'Endler-Guppy',
    'Endler-Guppy (Poecilia wingei) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Kleiner als der Guppy und leuchtend gefärbt; er verkreuzt sich mit ihm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poecilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Poecilia wingei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Poecilia wingei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poecilia sphenops', 'Spitzmaulkärpfling',
    'Spitzmaulkärpfling (Poecilia sphenops) stammt aus den Gebieten „Flüsse Mittelamerikas“ und „Quellgewässer Mexikos“ (Mittelamerika, Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Die schwarze Zuchtform ist als Black Molly bekannt; Mollys mögen härteres Wasser und etwas Salz. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poecilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Poecilia sphenops';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Poecilia sphenops';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Poecilia sphenops';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poecilia latipinna', 'Breitflossenkärpfling',
    'Breitflossenkärpfling (Poecilia latipinna) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poecilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Poecilia latipinna';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Poecilia latipinna';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Poecilia velifera', 'Segelkärpfling',
    'Segelkärpfling (Poecilia velifera) stammt aus dem Gebiet „Cenoten der Halbinsel Yucatán“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Die Männchen tragen eine sehr hohe Rückenflosse. Geeignet sind Temperaturen von 25 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Poecilia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5039 from species s where s.latin = 'Poecilia velifera';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Poecilia velifera';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Xiphophorus hellerii', 'Schwertträger',
    'Schwertträger (Xiphophorus hellerii) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Die Männchen tragen einen schwertförmigen Fortsatz der Schwanzflosse; sie sind lebhaft und brauchen Platz. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Xiphophorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Xiphophorus hellerii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Xiphophorus hellerii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Xiphophorus maculatus', 'Platy',
    'Platy (Xiphophorus maculatus) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Ein friedlicher, sehr anpassungsfähiger Lebendgebärender mit vielen Farbformen. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Xiphophorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Xiphophorus maculatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Xiphophorus maculatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Xiphophorus variatus', 'Papageienplaty',
    'Papageienplaty (Xiphophorus variatus) stammt aus Flüssen im Nordosten Mexikos. Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 18 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Xiphophorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Xiphophorus variatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Xiphophorus variatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Heterandria formosa', 'Zwergkärpfling',
    'Zwergkärpfling (Heterandria formosa) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Einer der kleinsten Fische der Welt; die Jungen werden einzeln über Tage verteilt geboren. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Heterandria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Heterandria formosa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Heterandria formosa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Girardinus metallicus', 'Metallkärpfling',
    'Metallkärpfling (Girardinus metallicus) stammt aus dem Gebiet „Gewässer der Karibikinseln“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Girardinus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5040 from species s where s.latin = 'Girardinus metallicus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Girardinus metallicus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Limia nigrofasciata', 'Buckelkärpfling',
    'Buckelkärpfling (Limia nigrofasciata) stammt aus dem Gebiet „Gewässer der Karibikinseln“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Limia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5040 from species s where s.latin = 'Limia nigrofasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Limia nigrofasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gambusia holbrooki', 'Östlicher Moskitofisch',
    'Östlicher Moskitofisch (Gambusia holbrooki) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 15 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gambusia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Gambusia holbrooki';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Gambusia holbrooki';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Phallichthys amates', 'Schmuckkärpfling',
    'Schmuckkärpfling (Phallichthys amates) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Phallichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Phallichthys amates';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Phallichthys amates';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Belonesox belizanus', 'Hechtkärpfling',
    'Hechtkärpfling (Belonesox belizanus) stammt aus dem Gebiet „Flüsse Mittelamerikas“ (Mittelamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Belonesox';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Belonesox belizanus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Belonesox belizanus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ameca splendens', 'Banderolen-Hochlandkärpfling',
    'Banderolen-Hochlandkärpfling (Ameca splendens) stammt aus dem Gebiet „Quellgewässer Mexikos“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. In der Natur fast ausgestorben; Aquarianer erhalten die Art. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Ameca';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Ameca splendens';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Ameca splendens';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Xenotoca eiseni', 'Rotschwanz-Hochlandkärpfling',
    'Rotschwanz-Hochlandkärpfling (Xenotoca eiseni) stammt aus dem Gebiet „Quellgewässer Mexikos“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Xenotoca';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Xenotoca eiseni';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Xenotoca eiseni';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Dermogenys pusilla', 'Hechtköpfiger Halbschnäbler',
    'Hechtköpfiger Halbschnäbler (Dermogenys pusilla) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Dermogenys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Dermogenys pusilla';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Dermogenys pusilla';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nomorhamphus liemi', 'Celebes-Halbschnäbler',
    'Celebes-Halbschnäbler (Nomorhamphus liemi) stammt aus Bergbächen im Süden Sulawesis. Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Nomorhamphus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Nomorhamphus liemi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Nomorhamphus liemi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Jordanella floridae', 'Floridakärpfling',
    'Floridakärpfling (Jordanella floridae) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Frisst Algen und pflegt als Männchen das Gelege in einer Grube. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Jordanella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Jordanella floridae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Jordanella floridae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lucania goodei', 'Rotschwanzkärpfling',
    'Rotschwanzkärpfling (Lucania goodei) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Lucania';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Lucania goodei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Lucania goodei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aphanius fasciatus', 'Mittelmeerkärpfling',
    'Mittelmeerkärpfling (Aphanius fasciatus) stammt aus dem Gebiet „Gewässer des Mittelmeerraums“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 15 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Aphanius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5033 from species s where s.latin = 'Aphanius fasciatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Aphanius fasciatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Chromobotia macracanthus', 'Prachtschmerle',
    'Prachtschmerle (Chromobotia macracanthus) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Wird deutlich größer, als die Jungfische im Handel vermuten lassen, und lebt sehr lange; sie braucht eine Gruppe und große Becken. Geeignet sind Temperaturen von 25 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Chromobotia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Chromobotia macracanthus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Chromobotia macracanthus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Botia almorhae', 'Netzschmerle',
    'Netzschmerle (Botia almorhae) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Botia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Botia almorhae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Botia almorhae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Botia kubotai', 'Kubotai-Schmerle',
    'Kubotai-Schmerle (Botia kubotai) stammt aus Flüssen Myanmars. Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Botia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Botia kubotai';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Botia kubotai';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ambastaia sidthimunki', 'Zwergschmerle',
    'Zwergschmerle (Ambastaia sidthimunki) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Schwimmt anders als die meisten Schmerlen gern im Schwarm im freien Wasser. Geeignet sind Temperaturen von 25 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Ambastaia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Ambastaia sidthimunki';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Ambastaia sidthimunki';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Yasuhikotakia modesta', 'Blaue Schmerle',
    'Blaue Schmerle (Yasuhikotakia modesta) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 18 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Yasuhikotakia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Yasuhikotakia modesta';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Yasuhikotakia modesta';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pangio kuhlii', 'Dornauge',
    'Dornauge (Pangio kuhlii) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Regenwaldbäche Borneos“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Ein aalartiger, nachtaktiver Bodenfisch, der sich gern im Sand eingräbt. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pangio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Pangio kuhlii';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Pangio kuhlii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pangio kuhlii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pangio semicincta', 'Halbgebändertes Dornauge',
    'Halbgebändertes Dornauge (Pangio semicincta) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pangio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Pangio semicincta';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Pangio semicincta';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Misgurnus anguillicaudatus', 'Ostasiatischer Schlammpeitzger',
    'Ostasiatischer Schlammpeitzger (Misgurnus anguillicaudatus) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Wird bei Luftdruckwechseln unruhig und wurde früher als Wetteranzeiger gehalten. Geeignet sind Temperaturen von 10 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Misgurnus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Misgurnus anguillicaudatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Misgurnus anguillicaudatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cobitis taenia', 'Steinbeißer',
    'Steinbeißer (Cobitis taenia) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 10 bis 20 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Cobitis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Cobitis taenia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Cobitis taenia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Barbatula barbatula', 'Bachschmerle',
    'Bachschmerle (Barbatula barbatula) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 10 bis 18 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Barbatula';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Barbatula barbatula';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Barbatula barbatula';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sewellia lineolata', 'Gebänderter Flossensauger',
    'Gebänderter Flossensauger (Sewellia lineolata) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 20 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sewellia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Sewellia lineolata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Sewellia lineolata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Beaufortia kweichowensis', 'Schmetterlings-Flossensauger',
    'Schmetterlings-Flossensauger (Beaufortia kweichowensis) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 20 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Beaufortia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Beaufortia kweichowensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Beaufortia kweichowensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gastromyzon punctulatus', 'Borneo-Flossensauger',
    'Borneo-Flossensauger (Gastromyzon punctulatus) stammt aus dem Gebiet „Regenwaldbäche Borneos“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 20 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gastromyzon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Gastromyzon punctulatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Gastromyzon punctulatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Danio rerio', 'Zebrabärbling',
    'Zebrabärbling (Danio rerio) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Sehr robust und lebhaft; als Versuchstier der Forschung weltweit bekannt. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Danio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Danio rerio';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Danio rerio';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Danio margaritatus', 'Perlhuhnbärbling',
    'Perlhuhnbärbling (Danio margaritatus) stammt aus kleinen, pflanzenreichen Teichen im Shan-Hochland Myanmars. Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Erst 2006 entdeckt; ein winziger Bärbling für dicht bepflanzte Becken. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Danio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Danio margaritatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Danio margaritatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Danio choprae', 'Gold-Zebrabärbling',
    'Gold-Zebrabärbling (Danio choprae) stammt aus Bächen im Norden Myanmars. Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Danio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Danio choprae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Danio choprae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Danio albolineatus', 'Schillerbärbling',
    'Schillerbärbling (Danio albolineatus) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Danio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Danio albolineatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Danio albolineatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Danio kyathit', 'Orangeflossenbärbling',
    'Orangeflossenbärbling (Danio kyathit) stammt aus Bächen im Norden Myanmars. Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Danio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Danio kyathit';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Danio kyathit';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Devario aequipinnatus', 'Malabarbärbling',
    'Malabarbärbling (Devario aequipinnatus) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Devario';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Devario aequipinnatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Devario aequipinnatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trigonostigma heteromorpha', 'Keilfleckbärbling',
    'Keilfleckbärbling (Trigonostigma heteromorpha) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Ein friedlicher Schwarmfisch mit dreieckigem, schwarzem Fleck, der Eier an die Unterseite von Blättern heftet. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trigonostigma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Trigonostigma heteromorpha';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Trigonostigma heteromorpha';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Trigonostigma espei', 'Espes Keilfleckbärbling',
    'Espes Keilfleckbärbling (Trigonostigma espei) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Trigonostigma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Trigonostigma espei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Trigonostigma espei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Boraras brigittae', 'Moskitobärbling',
    'Moskitobärbling (Boraras brigittae) stammt aus den Gebieten „Regenwaldbäche Borneos“ und „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Ein winziger, roter Bärbling für kleine, dicht bepflanzte Becken mit sehr friedlichen Mitbewohnern. Geeignet sind Temperaturen von 23 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Boraras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Boraras brigittae';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Boraras brigittae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Boraras brigittae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Boraras maculatus', 'Zwergbärbling',
    'Zwergbärbling (Boraras maculatus) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Boraras';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Boraras maculatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Boraras maculatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rasbora einthovenii', 'Einthovens Bärbling',
    'Einthovens Bärbling (Rasbora einthovenii) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rasbora';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Rasbora einthovenii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Rasbora einthovenii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rasbora trilineata', 'Scherenschwanzbärbling',
    'Scherenschwanzbärbling (Rasbora trilineata) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rasbora';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Rasbora trilineata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Rasbora trilineata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rasbora borapetensis', 'Rotschwanzbärbling',
    'Rotschwanzbärbling (Rasbora borapetensis) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rasbora';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Rasbora borapetensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Rasbora borapetensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rasboroides vaterifloris', 'Perlmutterbärbling',
    'Perlmutterbärbling (Rasboroides vaterifloris) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rasboroides';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Rasboroides vaterifloris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Rasboroides vaterifloris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Microdevario kubotai', 'Grüner Neonbärbling',
    'Grüner Neonbärbling (Microdevario kubotai) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Microdevario';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Microdevario kubotai';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Microdevario kubotai';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sundadanio axelrodi', 'Blauer Zwergbärbling',
    'Blauer Zwergbärbling (Sundadanio axelrodi) stammt aus dem Gebiet „Regenwaldbäche Borneos“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sundadanio';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Sundadanio axelrodi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Sundadanio axelrodi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Puntius titteya', 'Bitterlingsbarbe',
    'Bitterlingsbarbe (Puntius titteya) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Die Männchen färben sich zur Balz kirschrot. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Puntius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Puntius titteya';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Puntius titteya';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pethia conchonius', 'Prachtbarbe',
    'Prachtbarbe (Pethia conchonius) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Verträgt kühleres Wasser und eignet sich für ungeheizte Zimmeraquarien. Geeignet sind Temperaturen von 18 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pethia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Pethia conchonius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pethia conchonius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pethia nigrofasciata', 'Purpurkopfbarbe',
    'Purpurkopfbarbe (Pethia nigrofasciata) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pethia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Pethia nigrofasciata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pethia nigrofasciata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pethia padamya', 'Odessabarbe',
    'Odessabarbe (Pethia padamya) stammt aus Flüssen Myanmars. Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pethia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Pethia padamya';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pethia padamya';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pethia cumingii', 'Cumings Barbe',
    'Cumings Barbe (Pethia cumingii) stammt aus dem Gebiet „Sri Lanka“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 22 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pethia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Pethia cumingii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Pethia cumingii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Puntigrus tetrazona', 'Sumatrabarbe',
    'Sumatrabarbe (Puntigrus tetrazona) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Regenwaldbäche Borneos“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Zupft gern an langen Flossen und sollte nicht mit Segelflossern oder Fadenfischen gehalten werden. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Puntigrus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Puntigrus tetrazona';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Puntigrus tetrazona';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Puntigrus tetrazona';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Barbodes semifasciolatus', 'Messingbarbe',
    'Messingbarbe (Barbodes semifasciolatus) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 18 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Barbodes';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Barbodes semifasciolatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Barbodes semifasciolatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Oliotius oligolepis', 'Eilandbarbe',
    'Eilandbarbe (Oliotius oligolepis) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 5 cm. Geeignet sind Temperaturen von 20 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Oliotius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Oliotius oligolepis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Oliotius oligolepis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sahyadria denisonii', 'Rotstrichbarbe',
    'Rotstrichbarbe (Sahyadria denisonii) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. In der Natur durch den Fang für den Handel stark zurückgegangen; die Tiere stammen heute überwiegend aus Nachzucht. Geeignet sind Temperaturen von 15 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Sahyadria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Sahyadria denisonii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Sahyadria denisonii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Dawkinsia filamentosa', 'Schwarzfleckbarbe',
    'Schwarzfleckbarbe (Dawkinsia filamentosa) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 20 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Dawkinsia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Dawkinsia filamentosa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Dawkinsia filamentosa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Epalzeorhynchos bicolor', 'Feuerschwanz',
    'Feuerschwanz (Epalzeorhynchos bicolor) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. In der Natur ausgestorben geglaubt; er verteidigt sein Revier gegen ähnlich aussehende Fische. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Epalzeorhynchos';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Epalzeorhynchos bicolor';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Epalzeorhynchos bicolor';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Epalzeorhynchos frenatum', 'Grüne Fransenlippe',
    'Grüne Fransenlippe (Epalzeorhynchos frenatum) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Epalzeorhynchos';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Epalzeorhynchos frenatum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Epalzeorhynchos frenatum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Crossocheilus oblongus', 'Siamesische Rüsselbarbe',
    'Siamesische Rüsselbarbe (Crossocheilus oblongus) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Frisst Fadenalgen und Pinselalgen. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Crossocheilus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Crossocheilus oblongus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Crossocheilus oblongus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Garra rufa', 'Rötliche Saugbarbe',
    'Rötliche Saugbarbe (Garra rufa) stammt aus Flüssen und warmen Quellen des Nahen Ostens. Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Garra';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Garra rufa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Garra rufa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Balantiocheilos melanopterus', 'Haibarbe',
    'Haibarbe (Balantiocheilos melanopterus) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 35 cm. Wird groß und braucht ein sehr langes Becken. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Balantiocheilos';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Balantiocheilos melanopterus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Balantiocheilos melanopterus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Barbonymus schwanenfeldii', 'Brassenbarbe',
    'Brassenbarbe (Barbonymus schwanenfeldii) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 35 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Barbonymus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Barbonymus schwanenfeldii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Barbonymus schwanenfeldii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Carassius auratus', 'Goldfisch',
    'Goldfisch (Carassius auratus) stammt aus den Gebieten „Bergbäche Südchinas“ und „Teiche und Seen Mitteleuropas“ (Asien, Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Gehört in einen großen Teich oder ein großes Kaltwasserbecken, nicht in ein Goldfischglas. Geeignet sind Temperaturen von 10 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Carassius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Carassius auratus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Carassius auratus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Carassius auratus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Carassius carassius', 'Karausche',
    'Karausche (Carassius carassius) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Carassius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Carassius carassius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Carassius carassius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Tinca tinca', 'Schleie',
    'Schleie (Tinca tinca) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 40 cm. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Tinca';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Tinca tinca';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Tinca tinca';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Tanichthys albonubes', 'Kardinalfisch',
    'Kardinalfisch (Tanichthys albonubes) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Kommt ohne Heizung aus und ist ein ausdauernder Schwarmfisch. Geeignet sind Temperaturen von 16 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Tanichthys';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Tanichthys albonubes';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Tanichthys albonubes';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Phoxinus phoxinus', 'Elritze',
    'Elritze (Phoxinus phoxinus) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 10 cm. Geeignet sind Temperaturen von 8 bis 20 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Phoxinus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Phoxinus phoxinus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Phoxinus phoxinus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Leucaspius delineatus', 'Moderlieschen',
    'Moderlieschen (Leucaspius delineatus) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 9 cm. Geeignet sind Temperaturen von 8 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Leucaspius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Leucaspius delineatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Leucaspius delineatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Scardinius erythrophthalmus', 'Rotfeder',
    'Rotfeder (Scardinius erythrophthalmus) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Geeignet sind Temperaturen von 8 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Scardinius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Scardinius erythrophthalmus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Scardinius erythrophthalmus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Notropis chrosomus', 'Regenbogen-Elritze',
    'Regenbogen-Elritze (Notropis chrosomus) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 14 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Notropis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Notropis chrosomus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Notropis chrosomus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pimephales promelas', 'Dickkopf-Elritze',
    'Dickkopf-Elritze (Pimephales promelas) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Pimephales';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Pimephales promelas';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Pimephales promelas';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rhodeus amarus', 'Bitterling',
    'Bitterling (Rhodeus amarus) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Zur Fortpflanzung braucht er lebende Teich- oder Malermuscheln. Geeignet sind Temperaturen von 10 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rhodeus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Rhodeus amarus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Rhodeus amarus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Brachygobius doriae', 'Goldringelgrundel',
    'Goldringelgrundel (Brachygobius doriae) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Braucht leichtes Brackwasser und Lebendfutter. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Brachygobius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Brachygobius doriae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Brachygobius doriae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rhinogobius zhoui', 'Zhous Grundel',
    'Zhous Grundel (Rhinogobius zhoui) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 4 cm. Geeignet sind Temperaturen von 18 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Rhinogobius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Rhinogobius zhoui';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Rhinogobius zhoui';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Chlamydogobius eremius', 'Wüstengrundel',
    'Wüstengrundel (Chlamydogobius eremius) stammt aus dem Gebiet „Quellgewässer Zentralaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Lebt in Quellen der australischen Wüste und verträgt große Temperaturschwankungen. Geeignet sind Temperaturen von 10 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Chlamydogobius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5030 from species s where s.latin = 'Chlamydogobius eremius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Chlamydogobius eremius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Tateurndina ocellicauda', 'Pfauenaugen-Schläfergrundel',
    'Pfauenaugen-Schläfergrundel (Tateurndina ocellicauda) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 6 cm. Geeignet sind Temperaturen von 24 bis 27 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Tateurndina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Tateurndina ocellicauda';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Tateurndina ocellicauda';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Mogurnda mogurnda', 'Gefleckte Schläfergrundel',
    'Gefleckte Schläfergrundel (Mogurnda mogurnda) stammt aus den Gebieten „Flüsse Nord- und Ostaustraliens“ und „Quellgewässer Zentralaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Mogurnda';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Mogurnda mogurnda';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5030 from species s where s.latin = 'Mogurnda mogurnda';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Mogurnda mogurnda';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Carinotetraodon travancoricus', 'Erbsenkugelfisch',
    'Erbsenkugelfisch (Carinotetraodon travancoricus) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Der kleinste Kugelfisch; er frisst Schnecken und wird in einem Artbecken gehalten. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Carinotetraodon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Carinotetraodon travancoricus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Carinotetraodon travancoricus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Dichotomyctere nigroviridis', 'Grüner Kugelfisch',
    'Grüner Kugelfisch (Dichotomyctere nigroviridis) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Dichotomyctere';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Dichotomyctere nigroviridis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Dichotomyctere nigroviridis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Toxotes jaculatrix', 'Schützenfisch',
    'Schützenfisch (Toxotes jaculatrix) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 25 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Toxotes';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Toxotes jaculatrix';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Toxotes jaculatrix';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Monodactylus argenteus', 'Silberflossenblatt',
    'Silberflossenblatt (Monodactylus argenteus) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Monodactylus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Monodactylus argenteus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Monodactylus argenteus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Scatophagus argus', 'Argusfisch',
    'Argusfisch (Scatophagus argus) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Scatophagus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Scatophagus argus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Scatophagus argus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Parambassis ranga', 'Indischer Glasbarsch',
    'Indischer Glasbarsch (Parambassis ranga) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Parambassis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Parambassis ranga';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Parambassis ranga';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Badis badis', 'Blaubarsch',
    'Blaubarsch (Badis badis) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Badis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Badis badis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Badis badis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Dario dario', 'Scharlachroter Zwergblaubarsch',
    'Scharlachroter Zwergblaubarsch (Dario dario) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 2 cm. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Dario';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Dario dario';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Dario dario';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Channa bleheri', 'Regenbogen-Schlangenkopffisch',
    'Regenbogen-Schlangenkopffisch (Channa bleheri) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Verträgt eine kühle Überwinterung; eine der kleinsten Schlangenkopfarten. Geeignet sind Temperaturen von 14 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Channa';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Channa bleheri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Channa bleheri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Polypterus senegalus', 'Senegal-Flösselhecht',
    'Senegal-Flösselhecht (Polypterus senegalus) stammt aus dem Gebiet „Nil und Flüsse Ostafrikas“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 30 cm. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Polypterus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Polypterus senegalus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Polypterus senegalus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gnathonemus petersii', 'Tapirfisch',
    'Tapirfisch (Gnathonemus petersii) stammt aus dem Gebiet „Kongobecken“ (Afrika). Ausgewachsene Tiere erreichen eine Länge von etwa 25 cm. Sucht mit seinem verlängerten Unterkiefer im Sand nach Insektenlarven. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gnathonemus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Gnathonemus petersii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Gnathonemus petersii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Enneacanthus chaetodon', 'Scheibenbarsch',
    'Scheibenbarsch (Enneacanthus chaetodon) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Enneacanthus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Enneacanthus chaetodon';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Enneacanthus chaetodon';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lepomis gibbosus', 'Gemeiner Sonnenbarsch',
    'Gemeiner Sonnenbarsch (Lepomis gibbosus) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 20 cm. Geeignet sind Temperaturen von 4 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Lepomis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Lepomis gibbosus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Lepomis gibbosus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Elassoma evergladei', 'Zwergschwarzbarsch',
    'Zwergschwarzbarsch (Elassoma evergladei) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 3 cm. Geeignet sind Temperaturen von 10 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Elassoma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Elassoma evergladei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Elassoma evergladei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gasterosteus aculeatus', 'Dreistachliger Stichling',
    'Dreistachliger Stichling (Gasterosteus aculeatus) stammt aus den Gebieten „Fließgewässer Mitteleuropas“ und „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Geeignet sind Temperaturen von 4 bis 20 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Gasterosteus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Gasterosteus aculeatus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Gasterosteus aculeatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Gasterosteus aculeatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Etheostoma caeruleum', 'Regenbogen-Darter',
    'Regenbogen-Darter (Etheostoma caeruleum) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 7 cm. Geeignet sind Temperaturen von 10 bis 20 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Etheostoma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Etheostoma caeruleum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Etheostoma caeruleum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cottus gobio', 'Groppe',
    'Groppe (Cottus gobio) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 15 cm. Geeignet sind Temperaturen von 4 bis 16 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Cottus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Cottus gobio';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Cottus gobio';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Salaria fluviatilis', 'Süßwasserschleimfisch',
    'Süßwasserschleimfisch (Salaria fluviatilis) stammt aus dem Gebiet „Gewässer des Mittelmeerraums“ (Europa). Ausgewachsene Tiere erreichen eine Länge von etwa 12 cm. Geeignet sind Temperaturen von 15 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Salaria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5033 from species s where s.latin = 'Salaria fluviatilis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Salaria fluviatilis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Monocirrhus polyacanthus', 'Blattfisch',
    'Blattfisch (Monocirrhus polyacanthus) stammt aus dem Gebiet „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Ausgewachsene Tiere erreichen eine Länge von etwa 8 cm. Ahmt ein treibendes Blatt nach und frisst lebende Fische. Geeignet sind Temperaturen von 25 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 1 and g.latin = 'Monocirrhus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Monocirrhus polyacanthus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5201' where s.latin = 'Monocirrhus polyacanthus';
commit;

/* Kingdom 2: families, genera and species. */
insert into family (kingdom_id, latin, title, comment) values (2, 'Araceae', 'Aronstabgewächse',
    'Die Aronstabgewächse umfassen viele beliebte Aquarienpflanzen wie Anubias, Wasserkelche und Bucephalandra. Die meisten Arten wachsen langsam, sind anspruchslos und kommen mit wenig Licht aus; Anubias und Bucephalandra werden auf Holz oder Steinen befestigt statt eingepflanzt.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Alismataceae', 'Froschlöffelgewächse',
    'Die Froschlöffelgewächse sind Sumpf- und Wasserpflanzen, zu denen die Amazonas-Schwertpflanzen und die Pfeilkräuter gehören. Sie bilden Rosetten, brauchen einen nährstoffreichen Boden und werden über Wurzeldünger versorgt.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Hydrocharitaceae', 'Froschbissgewächse',
    'Die Froschbissgewächse sind echte Wasserpflanzen, darunter Wasserschrauben, Wasserpest und Froschbiss. Viele Arten wachsen schnell und helfen, Algen durch Nährstoffentzug zurückzudrängen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Polypodiaceae', 'Tüpfelfarngewächse',
    'Zu den Tüpfelfarngewächsen gehört der Javafarn, einer der anspruchslosesten Aquarienfarne. Er wächst auf Holz oder Steinen und wird von den meisten Fischen nicht gefressen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Pteridaceae', 'Saumfarngewächse',
    'Zu den Saumfarngewächsen gehört der Sumatrafarn, ein schnellwüchsiger Wasserfarn, der auch an der Oberfläche treibend wächst.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Dryopteridaceae', 'Wurmfarngewächse',
    'Zu den Wurmfarngewächsen gehört der Kongo-Wasserfarn, ein Farn, der auf Holz oder Steinen in der Strömung wächst.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Salviniaceae', 'Schwimmfarngewächse',
    'Die Schwimmfarne treiben auf der Wasseroberfläche, spenden Schatten und nehmen viele Nährstoffe auf.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Marsileaceae', 'Kleefarngewächse',
    'Die Kleefarne wachsen im Aquarium als niedrige Bodendecker mit einzelnen, kleeähnlichen Blättern.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Hypnaceae', 'Schlafmoosgewächse',
    'Zu dieser Moosfamilie gehören Javamoos und verwandte Aquarienmoose, die auf Holz und Steinen wachsen und Jungfischen und Garnelen Schutz bieten.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Fontinalaceae', 'Quellmoosgewächse',
    'Die Quellmoose wachsen in kühlen, fließenden Gewässern der Nordhalbkugel.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Ricciaceae', 'Sternlebermoose',
    'Die Sternlebermoose sind Lebermoose, von denen einige treibend im Wasser wachsen; im Aquarium werden sie auch zu Polstern aufgebunden.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Pelliaceae', 'Beckenmoose',
    'Zu den Beckenmoosen gehört das als Pellia bekannte Lebermoos, das untergetaucht dichte Polster bildet.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Acanthaceae', 'Akanthusgewächse',
    'Zu den Akanthusgewächsen gehören die Wasserfreunde, schnellwüchsige Stängelpflanzen, die in fast jedem Aquarium gedeihen und Nährstoffe aufnehmen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Plantaginaceae', 'Wegerichgewächse',
    'Zu den Wegerichgewächsen gehören die Fettblätter, Sumpffreunde und Perlenkräuter, Stängel- und Bodendeckerpflanzen, die viel Licht schätzen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Linderniaceae', 'Büchsenkrautgewächse',
    'Zu dieser Familie gehören kleinblättrige Stängelpflanzen und Bodendecker aus Amerika und Asien.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Lythraceae', 'Weiderichgewächse',
    'Zu den Weiderichgewächsen gehören die Rotalas, feine Stängelpflanzen, die bei viel Licht rote Triebspitzen bilden.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Onagraceae', 'Nachtkerzengewächse',
    'Zu den Nachtkerzengewächsen gehören die Ludwigien, robuste Stängelpflanzen mit oft rötlichen Blättern.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Haloragaceae', 'Seebeerengewächse',
    'Die Tausendblätter dieser Familie sind fein gefiederte Stängelpflanzen für helle Becken und Teiche.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Ceratophyllaceae', 'Hornblattgewächse',
    'Die Hornblätter bilden keine Wurzeln, treiben frei im Wasser und wachsen sehr schnell.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Cabombaceae', 'Haarnixengewächse',
    'Die Haarnixen sind zarte, fein zerteilte Stängelpflanzen, die viel Licht brauchen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Aponogetonaceae', 'Wasserährengewächse',
    'Die Wasserähren wachsen aus Knollen, bilden lange, oft gewellte Blätter und brauchen gelegentlich eine Ruhezeit.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Nymphaeaceae', 'Seerosengewächse',
    'Die Seerosengewächse wachsen aus Knollen oder Wurzelstöcken; im Aquarium bilden sie auffällige Unterwasserblätter.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Pontederiaceae', 'Wasserhyazinthengewächse',
    'Die Wasserhyazinthengewächse umfassen Schwimmpflanzen und untergetauchte Stängelpflanzen der Tropen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Cyperaceae', 'Sauergräser',
    'Die Sauergräser der Gattung Eleocharis bilden im Aquarium feine, grasartige Rasen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Araliaceae', 'Araliengewächse',
    'Die Wassernabel dieser Familie wachsen kriechend mit runden Blättern, untergetaucht und an der Oberfläche.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Lentibulariaceae', 'Wasserschlauchgewächse',
    'Die Wasserschläuche sind fleischfressende Pflanzen, die mit kleinen Fangblasen Kleinstlebewesen einsaugen.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Apiaceae', 'Doldenblütler',
    'Zu den Doldenblütlern gehört die Graspflanze Lilaeopsis, ein niedriger Bodendecker.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Amaranthaceae', 'Fuchsschwanzgewächse',
    'Zu den Fuchsschwanzgewächsen gehören die Papageienblätter, rote Stängelpflanzen für helle Becken.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Lamiaceae', 'Lippenblütler',
    'Zu den Lippenblütlern gehören die Pogostemon-Arten, Stängelpflanzen mit fein gezähnten Blättern.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Cladophoraceae', 'Zweigfadenalgen',
    'Die Zweigfadenalgen sind Grünalgen; die Mooskugel bildet in kühlen Seen kugelige Kolonien.');
insert into family (kingdom_id, latin, title, comment) values (2, 'Ranunculaceae', 'Hahnenfußgewächse',
    'Die Hahnenfußgewächse umfassen auch einige Wasser- und Sumpfpflanzen, die untergetaucht fein zerteilte Blätter bilden.');
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anubias', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cryptocoryne', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lagenandra', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Bucephalandra', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pistia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lemna', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Homalomena', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Echinodorus', null
  from family f where f.kingdom_id = 2 and f.latin = 'Alismataceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Helanthium', null
  from family f where f.kingdom_id = 2 and f.latin = 'Alismataceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Sagittaria', null
  from family f where f.kingdom_id = 2 and f.latin = 'Alismataceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Vallisneria', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Egeria', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Elodea', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Blyxa', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Limnobium', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hydrocharis', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Stratiotes', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Najas', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hydrilla', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hydrocharitaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Microsorum', null
  from family f where f.kingdom_id = 2 and f.latin = 'Polypodiaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ceratopteris', null
  from family f where f.kingdom_id = 2 and f.latin = 'Pteridaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Bolbitis', null
  from family f where f.kingdom_id = 2 and f.latin = 'Dryopteridaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Salvinia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Salviniaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Azolla', null
  from family f where f.kingdom_id = 2 and f.latin = 'Salviniaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Marsilea', null
  from family f where f.kingdom_id = 2 and f.latin = 'Marsileaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Vesicularia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hypnaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Taxiphyllum', null
  from family f where f.kingdom_id = 2 and f.latin = 'Hypnaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Fontinalis', null
  from family f where f.kingdom_id = 2 and f.latin = 'Fontinalaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Riccia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Ricciaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Monosolenium', null
  from family f where f.kingdom_id = 2 and f.latin = 'Pelliaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hygrophila', null
  from family f where f.kingdom_id = 2 and f.latin = 'Acanthaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Staurogyne', null
  from family f where f.kingdom_id = 2 and f.latin = 'Acanthaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Bacopa', null
  from family f where f.kingdom_id = 2 and f.latin = 'Plantaginaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Limnophila', null
  from family f where f.kingdom_id = 2 and f.latin = 'Plantaginaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hemianthus', null
  from family f where f.kingdom_id = 2 and f.latin = 'Plantaginaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Micranthemum', null
  from family f where f.kingdom_id = 2 and f.latin = 'Linderniaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Rotala', null
  from family f where f.kingdom_id = 2 and f.latin = 'Lythraceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ammannia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Lythraceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ludwigia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Onagraceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Myriophyllum', null
  from family f where f.kingdom_id = 2 and f.latin = 'Haloragaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ceratophyllum', null
  from family f where f.kingdom_id = 2 and f.latin = 'Ceratophyllaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cabomba', null
  from family f where f.kingdom_id = 2 and f.latin = 'Cabombaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aponogeton', null
  from family f where f.kingdom_id = 2 and f.latin = 'Aponogetonaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Nymphaea', null
  from family f where f.kingdom_id = 2 and f.latin = 'Nymphaeaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Barclaya', null
  from family f where f.kingdom_id = 2 and f.latin = 'Nymphaeaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Heteranthera', null
  from family f where f.kingdom_id = 2 and f.latin = 'Pontederiaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pontederia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Pontederiaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Eleocharis', null
  from family f where f.kingdom_id = 2 and f.latin = 'Cyperaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Hydrocotyle', null
  from family f where f.kingdom_id = 2 and f.latin = 'Araliaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Utricularia', null
  from family f where f.kingdom_id = 2 and f.latin = 'Lentibulariaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lilaeopsis', null
  from family f where f.kingdom_id = 2 and f.latin = 'Apiaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Alternanthera', null
  from family f where f.kingdom_id = 2 and f.latin = 'Amaranthaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pogostemon', null
  from family f where f.kingdom_id = 2 and f.latin = 'Lamiaceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Aegagropila', null
  from family f where f.kingdom_id = 2 and f.latin = 'Cladophoraceae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Ranunculus', null
  from family f where f.kingdom_id = 2 and f.latin = 'Ranunculaceae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anubias barteri', 'Barteris Speerblatt',
    'Barteris Speerblatt (Anubias barteri) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Eine sehr robuste, langsam wachsende Pflanze, die auf Holz oder Steinen befestigt wird; das Rhizom darf nicht eingegraben werden. Auch pflanzenfressende Fische lassen die harten Blätter meist stehen. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Anubias';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anubias barteri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias barteri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anubias gracilis', 'Zierliches Speerblatt',
    'Zierliches Speerblatt (Anubias gracilis) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 35 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Anubias';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anubias gracilis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias gracilis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anubias heterophylla', 'Kongo-Speerblatt',
    'Kongo-Speerblatt (Anubias heterophylla) stammt aus dem Gebiet „Kongobecken“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Anubias';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Anubias heterophylla';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias heterophylla';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne wendtii', 'Wendts Wasserkelch',
    'Wendts Wasserkelch (Cryptocoryne wendtii) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 25 cm hoch. Einer der anspruchslosesten Wasserkelche mit vielen Farbformen von grün bis braun. Nach dem Umsetzen oder bei Wasserwechseln kann er die Blätter abwerfen, treibt aber wieder aus. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Cryptocoryne wendtii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cryptocoryne wendtii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne beckettii', 'Becketts Wasserkelch',
    'Becketts Wasserkelch (Cryptocoryne beckettii) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 15 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Cryptocoryne beckettii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cryptocoryne beckettii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne walkeri', 'Walkers Wasserkelch',
    'Walkers Wasserkelch (Cryptocoryne walkeri) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 15 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Cryptocoryne walkeri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cryptocoryne walkeri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne undulata', 'Gewellter Wasserkelch',
    'Gewellter Wasserkelch (Cryptocoryne undulata) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Cryptocoryne undulata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cryptocoryne undulata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne parva', 'Kleiner Wasserkelch',
    'Kleiner Wasserkelch (Cryptocoryne parva) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Der kleinste Wasserkelch bildet langsam einen dichten Rasen im Vordergrund. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Cryptocoryne parva';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Cryptocoryne parva';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne crispatula', 'Krauser Wasserkelch',
    'Krauser Wasserkelch (Cryptocoryne crispatula) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Cryptocoryne crispatula';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cryptocoryne crispatula';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne pontederiifolia', 'Pontederienblättriger Wasserkelch',
    'Pontederienblättriger Wasserkelch (Cryptocoryne pontederiifolia) stammt aus dem Gebiet „Regenwaldbäche Borneos“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Cryptocoryne pontederiifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cryptocoryne pontederiifolia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cryptocoryne cordata', 'Herzblättriger Wasserkelch',
    'Herzblättriger Wasserkelch (Cryptocoryne cordata) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 25 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cryptocoryne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Cryptocoryne cordata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Cryptocoryne cordata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lagenandra meeboldii', 'Meebolds Lagenandra',
    'Meebolds Lagenandra (Lagenandra meeboldii) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Lagenandra';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Lagenandra meeboldii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Lagenandra meeboldii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Bucephalandra motleyana', 'Bucephalandra',
    'Bucephalandra (Bucephalandra motleyana) stammt aus dem Gebiet „Regenwaldbäche Borneos“ (Asien). Im Aquarium wird die Pflanze etwa 10 cm hoch. Wächst auf Steinen und Holz in Bächen Borneos; ihre kleinen Blätter schimmern oft bläulich. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Bucephalandra';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Bucephalandra motleyana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Bucephalandra motleyana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pistia stratiotes', 'Muschelblume',
    'Muschelblume (Pistia stratiotes) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Kongobecken“ (Südamerika, Afrika). Im Aquarium wird die Pflanze etwa 15 cm hoch. Eine Schwimmpflanze mit samtigen Blattrosetten, die unter der Abdeckung warme, feuchte Luft braucht. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Pistia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pistia stratiotes';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Pistia stratiotes';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pistia stratiotes';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lemna minor', 'Kleine Wasserlinse',
    'Kleine Wasserlinse (Lemna minor) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 1 cm hoch. Vermehrt sich sehr schnell und bedeckt die Oberfläche; sie muss regelmäßig ausgedünnt werden. Geeignet sind Temperaturen von 10 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Lemna';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Lemna minor';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Lemna minor';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Homalomena rubescens', 'Rötliche Homalomena',
    'Rötliche Homalomena (Homalomena rubescens) stammt aus Sümpfen und Bachufern Nordostindiens. Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Homalomena';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Homalomena rubescens';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Homalomena rubescens';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Echinodorus grisebachii', 'Amazonas-Schwertpflanze',
    'Amazonas-Schwertpflanze (Echinodorus grisebachii) stammt aus den Gebieten „Amazonas (Weißwasser)“ und „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Die klassische Solitärpflanze für die Beckenmitte bildet große Rosetten aus schmalen Blättern. Sie braucht nährstoffreichen Boden mit Düngerkugeln an den Wurzeln. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Echinodorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Echinodorus grisebachii';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Echinodorus grisebachii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Echinodorus grisebachii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Echinodorus cordifolius', 'Herzblättrige Schwertpflanze',
    'Herzblättrige Schwertpflanze (Echinodorus cordifolius) stammt aus den Gebieten „Flüsse und Seen Nordamerikas“ und „Flüsse Mittelamerikas“ (Nordamerika, Mittelamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Echinodorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Echinodorus cordifolius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Echinodorus cordifolius';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Echinodorus cordifolius';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Echinodorus uruguayensis', 'Uruguay-Schwertpflanze',
    'Uruguay-Schwertpflanze (Echinodorus uruguayensis) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Echinodorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Echinodorus uruguayensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Echinodorus uruguayensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Echinodorus major', 'Große Schwertpflanze',
    'Große Schwertpflanze (Echinodorus major) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Echinodorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Echinodorus major';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Echinodorus major';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Echinodorus osiris', 'Rote Schwertpflanze',
    'Rote Schwertpflanze (Echinodorus osiris) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Echinodorus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Echinodorus osiris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Echinodorus osiris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Helanthium tenellum', 'Grasartige Zwergschwertpflanze',
    'Grasartige Zwergschwertpflanze (Helanthium tenellum) stammt aus den Gebieten „Sümpfe im Südosten der USA“ und „Amazonas (Weißwasser)“ (Nordamerika, Südamerika). Im Aquarium wird die Pflanze etwa 8 cm hoch. Bildet über Ausläufer einen niedrigen Rasen im Vordergrund. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Helanthium';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Helanthium tenellum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Helanthium tenellum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Helanthium tenellum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sagittaria subulata', 'Flutendes Pfeilkraut',
    'Flutendes Pfeilkraut (Sagittaria subulata) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 20 cm hoch. Ein robuster, grasartiger Bodendecker, der über Ausläufer schnell dichte Bestände bildet. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Sagittaria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Sagittaria subulata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Sagittaria subulata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Sagittaria platyphylla', 'Breitblättriges Pfeilkraut',
    'Breitblättriges Pfeilkraut (Sagittaria platyphylla) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Sagittaria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Sagittaria platyphylla';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Sagittaria platyphylla';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Vallisneria spiralis', 'Gewöhnliche Wasserschraube',
    'Gewöhnliche Wasserschraube (Vallisneria spiralis) stammt aus den Gebieten „Gewässer des Mittelmeerraums“ und „Nil und Flüsse Ostafrikas“ (Europa, Afrika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Bildet lange, bandförmige Blätter, die an der Oberfläche fluten, und vermehrt sich über Ausläufer. Eine gute Hintergrundpflanze für Becken mit härterem Wasser. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Vallisneria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5033 from species s where s.latin = 'Vallisneria spiralis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Vallisneria spiralis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Vallisneria spiralis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Vallisneria americana', 'Riesenvallisnerie',
    'Riesenvallisnerie (Vallisneria americana) stammt aus den Gebieten „Flüsse und Seen Nordamerikas“ und „Flüsse Nord- und Ostaustraliens“ (Nordamerika, Australien und Ozeanien). Im Aquarium wird die Pflanze etwa 100 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Vallisneria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Vallisneria americana';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Vallisneria americana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Vallisneria americana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Vallisneria nana', 'Zwergvallisnerie',
    'Zwergvallisnerie (Vallisneria nana) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Vallisneria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Vallisneria nana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Vallisneria nana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Egeria densa', 'Dichtblättrige Wasserpest',
    'Dichtblättrige Wasserpest (Egeria densa) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Wächst sehr schnell und eignet sich gut, um in einem neuen Becken Nährstoffe zu binden. Geeignet sind Temperaturen von 10 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Egeria';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Egeria densa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Egeria densa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Elodea canadensis', 'Kanadische Wasserpest',
    'Kanadische Wasserpest (Elodea canadensis) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Elodea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Elodea canadensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Elodea canadensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Blyxa japonica', 'Japanisches Fadenkraut',
    'Japanisches Fadenkraut (Blyxa japonica) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 10 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Blyxa';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Blyxa japonica';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Blyxa japonica';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Limnobium laevigatum', 'Amazonas-Froschbiss',
    'Amazonas-Froschbiss (Limnobium laevigatum) stammt aus dem Gebiet „Überschwemmungswälder (Várzea und Igapó)“ (Südamerika). Im Aquarium wird die Pflanze etwa 5 cm hoch. Eine Schwimmpflanze, deren lange Wurzeln Jungfischen Schutz bieten. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Limnobium';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5048 from species s where s.latin = 'Limnobium laevigatum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Limnobium laevigatum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hydrocharis morsus-ranae', 'Europäischer Froschbiss',
    'Europäischer Froschbiss (Hydrocharis morsus-ranae) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hydrocharis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Hydrocharis morsus-ranae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Hydrocharis morsus-ranae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Stratiotes aloides', 'Krebsschere',
    'Krebsschere (Stratiotes aloides) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Stratiotes';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Stratiotes aloides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Stratiotes aloides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Najas guadalupensis', 'Guadalupe-Nixkraut',
    'Guadalupe-Nixkraut (Najas guadalupensis) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Najas';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Najas guadalupensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Najas guadalupensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hydrilla verticillata', 'Grundnessel',
    'Grundnessel (Hydrilla verticillata) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hydrilla';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Hydrilla verticillata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hydrilla verticillata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Microsorum pteropus', 'Javafarn',
    'Javafarn (Microsorum pteropus) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Regenwaldbäche Borneos“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Ein sehr anspruchsloser Farn, der auf Holz oder Steinen wächst und sich über Brutpflanzen an den Blättern vermehrt. Das Rhizom wird nicht eingepflanzt. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Microsorum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Microsorum pteropus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Microsorum pteropus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Microsorum pteropus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ceratopteris thalictroides', 'Sumatrafarn',
    'Sumatrafarn (Ceratopteris thalictroides) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 40 cm hoch. Wächst sehr schnell, auch treibend an der Oberfläche, und bildet an den Blättern Brutpflanzen. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ceratopteris';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Ceratopteris thalictroides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Ceratopteris thalictroides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Bolbitis heudelotii', 'Kongo-Wasserfarn',
    'Kongo-Wasserfarn (Bolbitis heudelotii) stammt aus dem Gebiet „Kongobecken“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Wächst langsam auf Holz oder Steinen und mag Strömung. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Bolbitis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5015 from species s where s.latin = 'Bolbitis heudelotii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Bolbitis heudelotii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Salvinia natans', 'Gemeiner Schwimmfarn',
    'Gemeiner Schwimmfarn (Salvinia natans) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 2 cm hoch. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Salvinia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Salvinia natans';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Salvinia natans';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Azolla filiculoides', 'Großer Algenfarn',
    'Großer Algenfarn (Azolla filiculoides) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Im Aquarium wird die Pflanze etwa 2 cm hoch. Geeignet sind Temperaturen von 15 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Azolla';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Azolla filiculoides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Azolla filiculoides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Marsilea hirsuta', 'Behaarter Kleefarn',
    'Behaarter Kleefarn (Marsilea hirsuta) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Marsilea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Marsilea hirsuta';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Marsilea hirsuta';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Vesicularia dubyana', 'Javamoos',
    'Javamoos (Vesicularia dubyana) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Regenwaldbäche Borneos“ (Asien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Das bekannteste Aquarienmoos wächst auf Holz und Steinen, bietet Garnelen und Jungfischen Schutz und kommt mit wenig Licht aus. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Vesicularia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Vesicularia dubyana';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5021 from species s where s.latin = 'Vesicularia dubyana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Vesicularia dubyana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Taxiphyllum barbieri', 'Barbiers Javamoos',
    'Barbiers Javamoos (Taxiphyllum barbieri) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Taxiphyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Taxiphyllum barbieri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Taxiphyllum barbieri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Fontinalis antipyretica', 'Gemeines Quellmoos',
    'Gemeines Quellmoos (Fontinalis antipyretica) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 20 cm hoch. Geeignet sind Temperaturen von 5 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Fontinalis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Fontinalis antipyretica';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Fontinalis antipyretica';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Riccia fluitans', 'Teichlebermoos',
    'Teichlebermoos (Riccia fluitans) stammt aus den Gebieten „Teiche und Seen Mitteleuropas“ und „Sümpfe im Südosten der USA“ (Europa, Nordamerika). Im Aquarium wird die Pflanze etwa 2 cm hoch. Treibt an der Oberfläche oder wird, mit Netz aufgebunden, als leuchtend grünes Polster gehalten. Geeignet sind Temperaturen von 15 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Riccia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Riccia fluitans';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Riccia fluitans';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Riccia fluitans';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Monosolenium tenerum', 'Pellia',
    'Pellia (Monosolenium tenerum) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 3 cm hoch. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Monosolenium';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Monosolenium tenerum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Monosolenium tenerum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hygrophila polysperma', 'Indischer Wasserfreund',
    'Indischer Wasserfreund (Hygrophila polysperma) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 40 cm hoch. Eine der robustesten Stängelpflanzen; sie wächst schnell und hilft gegen Algen. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hygrophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Hygrophila polysperma';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hygrophila polysperma';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hygrophila corymbosa', 'Großer Wasserfreund',
    'Großer Wasserfreund (Hygrophila corymbosa) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hygrophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Hygrophila corymbosa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hygrophila corymbosa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hygrophila difformis', 'Wasserwedel',
    'Wasserwedel (Hygrophila difformis) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hygrophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Hygrophila difformis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hygrophila difformis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hygrophila pinnatifida', 'Fiederblättriger Wasserfreund',
    'Fiederblättriger Wasserfreund (Hygrophila pinnatifida) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hygrophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Hygrophila pinnatifida';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Hygrophila pinnatifida';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Staurogyne repens', 'Kriechende Staurogyne',
    'Kriechende Staurogyne (Staurogyne repens) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Im Aquarium wird die Pflanze etwa 10 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Staurogyne';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Staurogyne repens';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Staurogyne repens';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Bacopa monnieri', 'Kleines Fettblatt',
    'Kleines Fettblatt (Bacopa monnieri) stammt aus den Gebieten „Flüsse Indiens und Bangladeschs“ und „Sümpfe im Südosten der USA“ (Asien, Nordamerika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Bacopa';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Bacopa monnieri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Bacopa monnieri';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Bacopa monnieri';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Bacopa caroliniana', 'Großes Fettblatt',
    'Großes Fettblatt (Bacopa caroliniana) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Die Blätter duften beim Zerreiben nach Zitrone. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Bacopa';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Bacopa caroliniana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Bacopa caroliniana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Limnophila sessiliflora', 'Blütenstielloser Sumpffreund',
    'Blütenstielloser Sumpffreund (Limnophila sessiliflora) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Limnophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Limnophila sessiliflora';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Limnophila sessiliflora';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Limnophila aromatica', 'Duftender Sumpffreund',
    'Duftender Sumpffreund (Limnophila aromatica) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Limnophila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Limnophila aromatica';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Limnophila aromatica';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemianthus callitrichoides', 'Kuba-Perlenkraut',
    'Kuba-Perlenkraut (Hemianthus callitrichoides) stammt aus dem Gebiet „Gewässer der Karibikinseln“ (Mittelamerika). Im Aquarium wird die Pflanze etwa 3 cm hoch. Einer der kleinsten Bodendecker; er braucht viel Licht und CO2-Düngung. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hemianthus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5040 from species s where s.latin = 'Hemianthus callitrichoides';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Hemianthus callitrichoides';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hemianthus glomeratus', 'Gebüscheltes Perlenkraut',
    'Gebüscheltes Perlenkraut (Hemianthus glomeratus) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 20 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hemianthus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Hemianthus glomeratus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Hemianthus glomeratus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Micranthemum umbrosum', 'Rundblättriges Perlkraut',
    'Rundblättriges Perlkraut (Micranthemum umbrosum) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 20 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Micranthemum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Micranthemum umbrosum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Micranthemum umbrosum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rotala rotundifolia', 'Rundblättrige Rotala',
    'Rundblättrige Rotala (Rotala rotundifolia) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Bildet bei viel Licht rötliche Triebspitzen. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Rotala';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Rotala rotundifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Rotala rotundifolia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rotala wallichii', 'Quirlblättrige Rotala',
    'Quirlblättrige Rotala (Rotala wallichii) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Rotala';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Rotala wallichii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Rotala wallichii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Rotala macrandra', 'Großblütige Rotala',
    'Großblütige Rotala (Rotala macrandra) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Rotala';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Rotala macrandra';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Rotala macrandra';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ammannia gracilis', 'Zierliche Ammannia',
    'Zierliche Ammannia (Ammannia gracilis) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ammannia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Ammannia gracilis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Ammannia gracilis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ludwigia repens', 'Kriechende Ludwigie',
    'Kriechende Ludwigie (Ludwigia repens) stammt aus den Gebieten „Sümpfe im Südosten der USA“ und „Flüsse Mittelamerikas“ (Nordamerika, Mittelamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ludwigia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Ludwigia repens';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 6, 5038 from species s where s.latin = 'Ludwigia repens';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Ludwigia repens';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ludwigia palustris', 'Sumpf-Heusenkraut',
    'Sumpf-Heusenkraut (Ludwigia palustris) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ludwigia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Ludwigia palustris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Ludwigia palustris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ludwigia arcuata', 'Nadelblättrige Ludwigie',
    'Nadelblättrige Ludwigie (Ludwigia arcuata) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ludwigia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Ludwigia arcuata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Ludwigia arcuata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Myriophyllum spicatum', 'Ähriges Tausendblatt',
    'Ähriges Tausendblatt (Myriophyllum spicatum) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Myriophyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Myriophyllum spicatum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Myriophyllum spicatum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Myriophyllum aquaticum', 'Brasilianisches Tausendblatt',
    'Brasilianisches Tausendblatt (Myriophyllum aquaticum) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Myriophyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Myriophyllum aquaticum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Myriophyllum aquaticum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ceratophyllum demersum', 'Raues Hornblatt',
    'Raues Hornblatt (Ceratophyllum demersum) stammt aus den Gebieten „Teiche und Seen Mitteleuropas“ und „Flüsse und Seen Nordamerikas“ (Europa, Nordamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Treibt ohne Wurzeln im Wasser, wächst sehr schnell und ist ideal für neue Becken. Geeignet sind Temperaturen von 10 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ceratophyllum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Ceratophyllum demersum';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Ceratophyllum demersum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Ceratophyllum demersum';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cabomba caroliniana', 'Grüne Haarnixe',
    'Grüne Haarnixe (Cabomba caroliniana) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cabomba';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Cabomba caroliniana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Cabomba caroliniana';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cabomba furcata', 'Rote Haarnixe',
    'Rote Haarnixe (Cabomba furcata) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Cabomba';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Cabomba furcata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Cabomba furcata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aponogeton crispus', 'Krause Wasserähre',
    'Krause Wasserähre (Aponogeton crispus) stammt aus dem Gebiet „Sri Lanka“ (Asien). Im Aquarium wird die Pflanze etwa 50 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Aponogeton';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5022 from species s where s.latin = 'Aponogeton crispus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Aponogeton crispus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aponogeton madagascariensis', 'Gitterpflanze',
    'Gitterpflanze (Aponogeton madagascariensis) stammt aus dem Gebiet „Madagaskar“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Die Blätter bestehen nur aus einem Gitter von Blattadern; die Pflanze ist anspruchsvoll. Geeignet sind Temperaturen von 20 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Aponogeton';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5018 from species s where s.latin = 'Aponogeton madagascariensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Aponogeton madagascariensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aponogeton ulvaceus', 'Meersalat-Wasserähre',
    'Meersalat-Wasserähre (Aponogeton ulvaceus) stammt aus dem Gebiet „Madagaskar“ (Afrika). Im Aquarium wird die Pflanze etwa 60 cm hoch. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Aponogeton';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5018 from species s where s.latin = 'Aponogeton ulvaceus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Aponogeton ulvaceus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aponogeton boivinianus', 'Boivins Wasserähre',
    'Boivins Wasserähre (Aponogeton boivinianus) stammt aus dem Gebiet „Madagaskar“ (Afrika). Im Aquarium wird die Pflanze etwa 60 cm hoch. Geeignet sind Temperaturen von 22 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Aponogeton';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5018 from species s where s.latin = 'Aponogeton boivinianus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Aponogeton boivinianus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Nymphaea lotus', 'Tigerlotus',
    'Tigerlotus (Nymphaea lotus) stammt aus den Gebieten „Nil und Flüsse Ostafrikas“ und „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Wächst aus einer Knolle; die roten oder grünen Blätter sind dunkel gefleckt. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Nymphaea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Nymphaea lotus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Nymphaea lotus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Nymphaea lotus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Barclaya longifolia', 'Langblättrige Barclaya',
    'Langblättrige Barclaya (Barclaya longifolia) stammt aus dem Gebiet „Schwarzwassersümpfe Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 24 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Barclaya';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Barclaya longifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Barclaya longifolia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Heteranthera zosterifolia', 'Seegrasblättriges Trugkölbchen',
    'Seegrasblättriges Trugkölbchen (Heteranthera zosterifolia) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Heteranthera';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Heteranthera zosterifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Heteranthera zosterifolia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pontederia crassipes', 'Wasserhyazinthe',
    'Wasserhyazinthe (Pontederia crassipes) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Eine Schwimmpflanze, die in warmen Ländern Gewässer überwuchert; ins Freie darf sie nicht gelangen. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Pontederia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pontederia crassipes';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Pontederia crassipes';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Eleocharis acicularis', 'Nadelsimse',
    'Nadelsimse (Eleocharis acicularis) stammt aus den Gebieten „Fließgewässer Mitteleuropas“ und „Flüsse und Seen Nordamerikas“ (Europa, Nordamerika). Im Aquarium wird die Pflanze etwa 15 cm hoch. Geeignet sind Temperaturen von 10 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Eleocharis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Eleocharis acicularis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Eleocharis acicularis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Eleocharis acicularis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Eleocharis parvula', 'Zwergnadelsimse',
    'Zwergnadelsimse (Eleocharis parvula) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 15 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Eleocharis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Eleocharis parvula';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Eleocharis parvula';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hydrocotyle leucocephala', 'Brasilianischer Wassernabel',
    'Brasilianischer Wassernabel (Hydrocotyle leucocephala) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hydrocotyle';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Hydrocotyle leucocephala';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Hydrocotyle leucocephala';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Hydrocotyle tripartita', 'Dreiteiliger Wassernabel',
    'Dreiteiliger Wassernabel (Hydrocotyle tripartita) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Hydrocotyle';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Hydrocotyle tripartita';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Hydrocotyle tripartita';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Utricularia graminifolia', 'Grasblättriger Wasserschlauch',
    'Grasblättriger Wasserschlauch (Utricularia graminifolia) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Utricularia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Utricularia graminifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Utricularia graminifolia';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Utricularia vulgaris', 'Gemeiner Wasserschlauch',
    'Gemeiner Wasserschlauch (Utricularia vulgaris) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 10 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Utricularia';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Utricularia vulgaris';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Utricularia vulgaris';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lilaeopsis brasiliensis', 'Brasilianische Graspflanze',
    'Brasilianische Graspflanze (Lilaeopsis brasiliensis) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 5 cm hoch. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Lilaeopsis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Lilaeopsis brasiliensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Lilaeopsis brasiliensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Alternanthera reineckii', 'Rotes Papageienblatt',
    'Rotes Papageienblatt (Alternanthera reineckii) stammt aus dem Gebiet „Paraná, Paraguay und Pantanal“ (Südamerika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Alternanthera';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5046 from species s where s.latin = 'Alternanthera reineckii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Alternanthera reineckii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pogostemon helferi', 'Downoi',
    'Downoi (Pogostemon helferi) stammt aus dem Gebiet „Mekong“ (Asien). Im Aquarium wird die Pflanze etwa 10 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Pogostemon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Pogostemon helferi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Pogostemon helferi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pogostemon erectus', 'Aufrechtes Pogostemon',
    'Aufrechtes Pogostemon (Pogostemon erectus) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Pogostemon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Pogostemon erectus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Pogostemon erectus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Aegagropila linnaei', 'Mooskugel',
    'Mooskugel (Aegagropila linnaei) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Im Aquarium wird die Pflanze etwa 8 cm hoch. Eine Grünalge, die in kühlen Seen kugelige Polster bildet; im Aquarium wächst sie sehr langsam. Geeignet sind Temperaturen von 5 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Aegagropila';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Aegagropila linnaei';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Aegagropila linnaei';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Ranunculus inundatus', 'Australischer Wasserhahnenfuß',
    'Australischer Wasserhahnenfuß (Ranunculus inundatus) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Im Aquarium wird die Pflanze etwa 10 cm hoch. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 2 and g.latin = 'Ranunculus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Ranunculus inundatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5209' where s.latin = 'Ranunculus inundatus';
insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin, title, comment)
select p.kingdom_id, p.family_id, p.genus_id, p.species_id, 'Anubias barteri var. nana', 'Zwergspeerblatt',
    'Zwergspeerblatt (Anubias barteri var. nana) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 10 cm hoch. Die kleine Form des Speerblatts ist eine der verbreitetsten Aquarienpflanzen für den Vordergrund und zum Aufbinden. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from species p where p.kingdom_id = 2 and p.latin = 'Anubias barteri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anubias barteri var. nana';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias barteri var. nana';
insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin, title, comment)
select p.kingdom_id, p.family_id, p.genus_id, p.species_id, 'Anubias barteri var. caladiifolia', 'Breitblättriges Speerblatt',
    'Breitblättriges Speerblatt (Anubias barteri var. caladiifolia) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 40 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from species p where p.kingdom_id = 2 and p.latin = 'Anubias barteri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anubias barteri var. caladiifolia';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias barteri var. caladiifolia';
insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin, title, comment)
select p.kingdom_id, p.family_id, p.genus_id, p.species_id, 'Anubias barteri var. glabra', 'Schmalblättriges Speerblatt',
    'Schmalblättriges Speerblatt (Anubias barteri var. glabra) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Im Aquarium wird die Pflanze etwa 30 cm hoch. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from species p where p.kingdom_id = 2 and p.latin = 'Anubias barteri';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Anubias barteri var. glabra';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Anubias barteri var. glabra';
insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin, title, comment)
select p.kingdom_id, p.family_id, p.genus_id, p.species_id, 'Cryptocoryne crispatula var. balansae', 'Balansas Wasserkelch',
    'Balansas Wasserkelch (Cryptocoryne crispatula var. balansae) stammt aus den Gebieten „Mekong“ und „Bergbäche Südchinas“ (Asien). Im Aquarium wird die Pflanze etwa 50 cm hoch. Bildet lange, gewellte Blätter für den Hintergrund und verträgt härteres Wasser. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from species p where p.kingdom_id = 2 and p.latin = 'Cryptocoryne crispatula';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Cryptocoryne crispatula var. balansae';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Cryptocoryne crispatula var. balansae';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cryptocoryne crispatula var. balansae';
commit;

/* Kingdom 3: families, genera and species. */
insert into family (kingdom_id, latin, title, comment) values (3, 'Atyidae', 'Süßwassergarnelen',
    'Die Süßwassergarnelen der Familie Atyidae sind kleine, friedliche Garnelen, die Aufwuchs und Futterreste abweiden oder mit Fächerfüßen Schwebstoffe fangen. Sie vermehren sich je nach Art direkt ohne Larvenstadium oder brauchen für die Larven Brackwasser; Kupfer im Wasser ist für sie giftig.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Palaemonidae', 'Felsengarnelen',
    'Zu den Felsengarnelen gehören die Großarmgarnelen und die Glasgarnelen, oft räuberisch lebende Garnelen.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Cambaridae', 'Amerikanische Flusskrebse',
    'Die Flusskrebse Nord- und Mittelamerikas werden in vielen Farbformen gehalten. Sie dürfen nie ausgesetzt werden, da sie die Krebspest übertragen und heimische Gewässer besiedeln.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Parastacidae', 'Südliche Flusskrebse',
    'Die Flusskrebse Australiens und Neuguineas sind meist friedlicher als ihre amerikanischen Verwandten, brauchen aber viele Verstecke.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Neritidae', 'Kahnschnecken',
    'Die Kahnschnecken weiden Algen ab, auch harte Beläge auf Scheiben und Steinen. Im Süßwasser schlüpfen keine Jungen, da die Larven Salzwasser brauchen, deshalb vermehren sie sich im Aquarium nicht.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Ampullariidae', 'Apfelschnecken',
    'Die Apfelschnecken sind große Süßwasserschnecken mit Atemrohr, die ihre Eier über der Wasserlinie ablegen.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Planorbidae', 'Tellerschnecken',
    'Die Tellerschnecken tragen ein flach aufgerolltes Gehäuse und fressen Algen und Reste.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Thiaridae', 'Turmdeckelschnecken',
    'Die Turmdeckelschnecken graben im Bodengrund und lockern ihn auf; sie sind lebendgebärend.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Pachychilidae', 'Sulawesi-Turmschnecken',
    'Die Turmschnecken der Malili-Seen Sulawesis sind farbige, lebendgebärende Schnecken, die warmes, weiches Wasser brauchen.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Physidae', 'Blasenschnecken',
    'Die Blasenschnecken werden oft mit Pflanzen eingeschleppt und vermehren sich bei Überfütterung stark.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Lymnaeidae', 'Schlammschnecken',
    'Die Schlammschnecken sind Lungenschnecken stehender Gewässer, die auch Pflanzen fressen.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Nassariidae', 'Reusenschnecken',
    'Die Raubturmdeckelschnecke aus dieser Familie frisst andere Schnecken und wird zur Eindämmung von Schneckenplagen eingesetzt.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Viviparidae', 'Sumpfdeckelschnecken',
    'Die Sumpfdeckelschnecken sind lebendgebärend und filtern zusätzlich Schwebstoffe aus dem Wasser.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Cyrenidae', 'Körbchenmuscheln',
    'Die Körbchenmuscheln filtern Schwebstoffe und leben eingegraben im Sand.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Unionidae', 'Flussmuscheln',
    'Die Flussmuscheln sind große Filtrierer; ihre Larven leben eine Zeit lang an den Kiemen von Fischen.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Asellidae', 'Wasserasseln',
    'Die Wasserasseln zersetzen Falllaub und sind wertvolle Resteverwerter im Kaltwasserbecken.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Gammaridae', 'Flohkrebse',
    'Die Flohkrebse leben in kühlen, sauberen Gewässern und sind Futtertiere vieler Fische.');
insert into family (kingdom_id, latin, title, comment) values (3, 'Sesarmidae', 'Rotscherenkrabben',
    'Die Krabben dieser Familie leben halb an Land und brauchen ein Aquaterrarium mit Landteil.');
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Neocaridina', null
  from family f where f.kingdom_id = 3 and f.latin = 'Atyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Caridina', null
  from family f where f.kingdom_id = 3 and f.latin = 'Atyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Atyopsis', null
  from family f where f.kingdom_id = 3 and f.latin = 'Atyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Atya', null
  from family f where f.kingdom_id = 3 and f.latin = 'Atyidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Palaemon', null
  from family f where f.kingdom_id = 3 and f.latin = 'Palaemonidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Macrobrachium', null
  from family f where f.kingdom_id = 3 and f.latin = 'Palaemonidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Procambarus', null
  from family f where f.kingdom_id = 3 and f.latin = 'Cambaridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cambarellus', null
  from family f where f.kingdom_id = 3 and f.latin = 'Cambaridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Cherax', null
  from family f where f.kingdom_id = 3 and f.latin = 'Parastacidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Vittina', null
  from family f where f.kingdom_id = 3 and f.latin = 'Neritidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Clithon', null
  from family f where f.kingdom_id = 3 and f.latin = 'Neritidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Neritina', null
  from family f where f.kingdom_id = 3 and f.latin = 'Neritidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Pomacea', null
  from family f where f.kingdom_id = 3 and f.latin = 'Ampullariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Marisa', null
  from family f where f.kingdom_id = 3 and f.latin = 'Ampullariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Planorbarius', null
  from family f where f.kingdom_id = 3 and f.latin = 'Planorbidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Planorbella', null
  from family f where f.kingdom_id = 3 and f.latin = 'Planorbidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Melanoides', null
  from family f where f.kingdom_id = 3 and f.latin = 'Thiaridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Tylomelania', null
  from family f where f.kingdom_id = 3 and f.latin = 'Pachychilidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Physella', null
  from family f where f.kingdom_id = 3 and f.latin = 'Physidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Lymnaea', null
  from family f where f.kingdom_id = 3 and f.latin = 'Lymnaeidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anentome', null
  from family f where f.kingdom_id = 3 and f.latin = 'Nassariidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Viviparus', null
  from family f where f.kingdom_id = 3 and f.latin = 'Viviparidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Corbicula', null
  from family f where f.kingdom_id = 3 and f.latin = 'Cyrenidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Anodonta', null
  from family f where f.kingdom_id = 3 and f.latin = 'Unionidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Asellus', null
  from family f where f.kingdom_id = 3 and f.latin = 'Asellidae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Gammarus', null
  from family f where f.kingdom_id = 3 and f.latin = 'Gammaridae';
insert into genus (kingdom_id, family_id, latin, title)
select f.kingdom_id, f.family_id, 'Geosesarma', null
  from family f where f.kingdom_id = 3 and f.latin = 'Sesarmidae';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Neocaridina davidi', 'Zwerggarnele',
    'Zwerggarnele (Neocaridina davidi) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Die Stammform der Red-Fire- und vieler weiterer Farbgarnelen vermehrt sich ohne Larvenstadium und ist sehr anpassungsfähig. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Neocaridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Neocaridina davidi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Neocaridina davidi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Caridina multidentata', 'Amanogarnele',
    'Amanogarnele (Caridina multidentata) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere werden etwa 5 cm groß. Eine der besten Algenfresserinnen unter den Garnelen; ihre Larven brauchen Brack- oder Meerwasser, daher vermehrt sie sich im Süßwasser nicht. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Caridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Caridina multidentata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Caridina multidentata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Caridina cantonensis', 'Bienengarnele',
    'Bienengarnele (Caridina cantonensis) stammt aus dem Gebiet „Bergbäche Südchinas“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Die Stammform der Crystal-Red-Garnele braucht weiches, leicht saures Wasser und stabile Verhältnisse. Geeignet sind Temperaturen von 18 bis 24 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Caridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5025 from species s where s.latin = 'Caridina cantonensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5210' where s.latin = 'Caridina cantonensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Caridina dennerli', 'Kardinalsgarnele',
    'Kardinalsgarnele (Caridina dennerli) stammt aus dem Gebiet „Malili-Seen (Sulawesi)“ (Asien). Ausgewachsene Tiere werden etwa 2 cm groß. Lebt im Matano-See auf Steinen und braucht warmes, weiches Wasser mit leicht alkalischem pH-Wert. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Caridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Caridina dennerli';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5210' where s.latin = 'Caridina dennerli';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Caridina spinata', 'Gelbnasengarnele',
    'Gelbnasengarnele (Caridina spinata) stammt aus dem Gebiet „Malili-Seen (Sulawesi)“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Caridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Caridina spinata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5210' where s.latin = 'Caridina spinata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Caridina babaulti', 'Babaulti-Garnele',
    'Babaulti-Garnele (Caridina babaulti) stammt aus dem Gebiet „Flüsse Indiens und Bangladeschs“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Caridina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5023 from species s where s.latin = 'Caridina babaulti';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Caridina babaulti';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Atyopsis moluccensis', 'Fächergarnele',
    'Fächergarnele (Atyopsis moluccensis) stammt aus den Gebieten „Schwarzwassersümpfe Südostasiens“ und „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere werden etwa 8 cm groß. Fängt mit ihren Fächern Schwebstoffe aus der Strömung und braucht deshalb gut gefilterte Becken. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Atyopsis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Atyopsis moluccensis';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Atyopsis moluccensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Atyopsis moluccensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Atya gabonensis', 'Afrikanische Fächergarnele',
    'Afrikanische Fächergarnele (Atya gabonensis) stammt aus dem Gebiet „Regenwaldbäche Westafrikas“ (Afrika). Ausgewachsene Tiere werden etwa 12 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Atya';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5016 from species s where s.latin = 'Atya gabonensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Atya gabonensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Palaemon paludosus', 'Glasgarnele',
    'Glasgarnele (Palaemon paludosus) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 4 cm groß. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Palaemon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Palaemon paludosus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Palaemon paludosus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Macrobrachium rosenbergii', 'Rosenberg-Großarmgarnele',
    'Rosenberg-Großarmgarnele (Macrobrachium rosenbergii) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere werden etwa 25 cm groß. Geeignet sind Temperaturen von 24 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Macrobrachium';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Macrobrachium rosenbergii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5207' where s.latin = 'Macrobrachium rosenbergii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Procambarus clarkii', 'Roter Amerikanischer Sumpfkrebs',
    'Roter Amerikanischer Sumpfkrebs (Procambarus clarkii) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 12 cm groß. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Procambarus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Procambarus clarkii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Procambarus clarkii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Procambarus alleni', 'Floridakrebs',
    'Floridakrebs (Procambarus alleni) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 10 cm groß. Geeignet sind Temperaturen von 20 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Procambarus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Procambarus alleni';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Procambarus alleni';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Procambarus virginalis', 'Marmorkrebs',
    'Marmorkrebs (Procambarus virginalis) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 10 cm groß. Alle Tiere sind Weibchen und vermehren sich ohne Männchen; die Art darf in der EU nicht gehandelt werden. Geeignet sind Temperaturen von 18 bis 26 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Procambarus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Procambarus virginalis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Procambarus virginalis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cambarellus patzcuarensis', 'Mexikanischer Zwergflusskrebs',
    'Mexikanischer Zwergflusskrebs (Cambarellus patzcuarensis) stammt aus dem Gebiet „Quellgewässer Mexikos“ (Nordamerika). Ausgewachsene Tiere werden etwa 4 cm groß. Die orange Zuchtform ist ein friedlicher Zwergkrebs für Gesellschaftsbecken ohne große Fische. Geeignet sind Temperaturen von 18 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Cambarellus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5036 from species s where s.latin = 'Cambarellus patzcuarensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cambarellus patzcuarensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cambarellus shufeldtii', 'Cajun-Zwergflusskrebs',
    'Cajun-Zwergflusskrebs (Cambarellus shufeldtii) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 4 cm groß. Geeignet sind Temperaturen von 18 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Cambarellus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Cambarellus shufeldtii';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cambarellus shufeldtii';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cherax quadricarinatus', 'Australischer Rotscherenkrebs',
    'Australischer Rotscherenkrebs (Cherax quadricarinatus) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere werden etwa 20 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Cherax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Cherax quadricarinatus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cherax quadricarinatus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cherax destructor', 'Yabby',
    'Yabby (Cherax destructor) stammt aus dem Gebiet „Flüsse Nord- und Ostaustraliens“ (Australien und Ozeanien). Ausgewachsene Tiere werden etwa 15 cm groß. Geeignet sind Temperaturen von 15 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Cherax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5029 from species s where s.latin = 'Cherax destructor';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Cherax destructor';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Cherax holthuisi', 'Aprikosenkrebs',
    'Aprikosenkrebs (Cherax holthuisi) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere werden etwa 12 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Cherax';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Cherax holthuisi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Cherax holthuisi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Vittina natalensis', 'Zebra-Rennschnecke',
    'Zebra-Rennschnecke (Vittina natalensis) stammt aus dem Gebiet „Nil und Flüsse Ostafrikas“ (Afrika). Ausgewachsene Tiere werden etwa 2 cm groß. Weidet Algen ab, auch harte Beläge; im Süßwasser legt sie weiße Eikapseln ab, aus denen nichts schlüpft. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Vittina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 1, 5017 from species s where s.latin = 'Vittina natalensis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Vittina natalensis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Clithon corona', 'Geweihschnecke',
    'Geweihschnecke (Clithon corona) stammt aus dem Gebiet „Mangroven und Flussmündungen Asiens“ (Asien). Ausgewachsene Tiere werden etwa 2 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Clithon';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5027 from species s where s.latin = 'Clithon corona';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Clithon corona';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Neritina pulligera', 'Schwarze Rennschnecke',
    'Schwarze Rennschnecke (Neritina pulligera) stammt aus dem Gebiet „Flüsse und Seen Neuguineas“ (Australien und Ozeanien). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Neritina';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 3, 5028 from species s where s.latin = 'Neritina pulligera';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Neritina pulligera';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Pomacea diffusa', 'Apfelschnecke',
    'Apfelschnecke (Pomacea diffusa) stammt aus dem Gebiet „Amazonas (Weißwasser)“ (Südamerika). Ausgewachsene Tiere werden etwa 5 cm groß. Frisst anders als manche Verwandte kaum gesunde Pflanzen. Geeignet sind Temperaturen von 20 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Pomacea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5041 from species s where s.latin = 'Pomacea diffusa';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Pomacea diffusa';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Marisa cornuarietis', 'Paradiesschnecke',
    'Paradiesschnecke (Marisa cornuarietis) stammt aus dem Gebiet „Orinoko“ (Südamerika). Ausgewachsene Tiere werden etwa 5 cm groß. Geeignet sind Temperaturen von 21 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Marisa';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 7, 5044 from species s where s.latin = 'Marisa cornuarietis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Marisa cornuarietis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Planorbarius corneus', 'Posthornschnecke',
    'Posthornschnecke (Planorbarius corneus) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 10 bis 25 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Planorbarius';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Planorbarius corneus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Planorbarius corneus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Planorbella duryi', 'Rote Posthornschnecke',
    'Rote Posthornschnecke (Planorbella duryi) stammt aus dem Gebiet „Sümpfe im Südosten der USA“ (Nordamerika). Ausgewachsene Tiere werden etwa 2 cm groß. Geeignet sind Temperaturen von 18 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Planorbella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5034 from species s where s.latin = 'Planorbella duryi';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Planorbella duryi';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Melanoides tuberculata', 'Malaiische Turmdeckelschnecke',
    'Malaiische Turmdeckelschnecke (Melanoides tuberculata) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 20 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Melanoides';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Melanoides tuberculata';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Melanoides tuberculata';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Tylomelania zemis', 'Gelbe Sulawesi-Turmschnecke',
    'Gelbe Sulawesi-Turmschnecke (Tylomelania zemis) stammt aus dem Gebiet „Malili-Seen (Sulawesi)“ (Asien). Ausgewachsene Tiere werden etwa 8 cm groß. Geeignet sind Temperaturen von 26 bis 30 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Tylomelania';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5024 from species s where s.latin = 'Tylomelania zemis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5210' where s.latin = 'Tylomelania zemis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Physella acuta', 'Spitze Blasenschnecke',
    'Spitze Blasenschnecke (Physella acuta) stammt aus dem Gebiet „Flüsse und Seen Nordamerikas“ (Nordamerika). Ausgewachsene Tiere werden etwa 1 cm groß. Geeignet sind Temperaturen von 15 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Physella';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 5, 5035 from species s where s.latin = 'Physella acuta';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5203' where s.latin = 'Physella acuta';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Lymnaea stagnalis', 'Spitzschlammschnecke',
    'Spitzschlammschnecke (Lymnaea stagnalis) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 5 cm groß. Geeignet sind Temperaturen von 10 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Lymnaea';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Lymnaea stagnalis';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Lymnaea stagnalis';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anentome helena', 'Raubturmdeckelschnecke',
    'Raubturmdeckelschnecke (Anentome helena) stammt aus dem Gebiet „Mekong“ (Asien). Ausgewachsene Tiere werden etwa 2 cm groß. Frisst andere Schnecken und verringert so übermäßige Bestände. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Anentome';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5020 from species s where s.latin = 'Anentome helena';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Anentome helena';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Viviparus viviparus', 'Stumpfe Sumpfdeckelschnecke',
    'Stumpfe Sumpfdeckelschnecke (Viviparus viviparus) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 4 cm groß. Geeignet sind Temperaturen von 8 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Viviparus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Viviparus viviparus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Viviparus viviparus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Corbicula fluminea', 'Grobgerippte Körbchenmuschel',
    'Grobgerippte Körbchenmuschel (Corbicula fluminea) stammt aus dem Gebiet „Reisfelder und Stillgewässer Südostasiens“ (Asien). Ausgewachsene Tiere werden etwa 3 cm groß. Geeignet sind Temperaturen von 15 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Corbicula';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5026 from species s where s.latin = 'Corbicula fluminea';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5204' where s.latin = 'Corbicula fluminea';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Anodonta cygnea', 'Große Teichmuschel',
    'Große Teichmuschel (Anodonta cygnea) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 20 cm groß. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Anodonta';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Anodonta cygnea';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Anodonta cygnea';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Asellus aquaticus', 'Gemeine Wasserassel',
    'Gemeine Wasserassel (Asellus aquaticus) stammt aus dem Gebiet „Teiche und Seen Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 1 cm groß. Geeignet sind Temperaturen von 4 bis 22 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Asellus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5032 from species s where s.latin = 'Asellus aquaticus';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Asellus aquaticus';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Gammarus pulex', 'Bachflohkrebs',
    'Bachflohkrebs (Gammarus pulex) stammt aus dem Gebiet „Fließgewässer Mitteleuropas“ (Europa). Ausgewachsene Tiere werden etwa 2 cm groß. Geeignet sind Temperaturen von 4 bis 18 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Gammarus';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 4, 5031 from species s where s.latin = 'Gammarus pulex';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5208' where s.latin = 'Gammarus pulex';
insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select g.kingdom_id, g.family_id, g.genus_id, 'Geosesarma notophorum', 'Vampirkrabbe',
    'Vampirkrabbe (Geosesarma notophorum) stammt aus Regenwaldbächen Sumatras. Ausgewachsene Tiere werden etwa 2 cm groß. Geeignet sind Temperaturen von 22 bis 28 °C; pH-Wert und Härte nennt der zugeordnete Wassertyp.'
  from genus g where g.kingdom_id = 3 and g.latin = 'Geosesarma';
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 2, 5019 from species s where s.latin = 'Geosesarma notophorum';
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id
  from species s join water w on w.type_id = 0 and w.title = '5202' where s.latin = 'Geosesarma notophorum';
commit;

/* Older or formerly used scientific names. */
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Neocaridina heteropoda' from species s where s.latin = 'Neocaridina davidi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Neocaridina denticulata sinensis' from species s where s.latin = 'Neocaridina davidi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Caridina japonica' from species s where s.latin = 'Caridina multidentata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Xiphophorus helleri' from species s where s.latin = 'Xiphophorus hellerii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Rasbora heteromorpha' from species s where s.latin = 'Trigonostigma heteromorpha';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Rasbora espei' from species s where s.latin = 'Trigonostigma espei';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Rasbora brigittae' from species s where s.latin = 'Boraras brigittae';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Rasbora maculata' from species s where s.latin = 'Boraras maculatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Celestichthys margaritatus' from species s where s.latin = 'Danio margaritatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Brachydanio choprae' from species s where s.latin = 'Danio choprae';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Brachydanio rerio' from species s where s.latin = 'Danio rerio';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Brachydanio albolineatus' from species s where s.latin = 'Danio albolineatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Danio aequipinnatus' from species s where s.latin = 'Devario aequipinnatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Leptochilus pteropus' from species s where s.latin = 'Microsorum pteropus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Polypodium pteropus' from species s where s.latin = 'Microsorum pteropus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Echinodorus bleheri' from species s where s.latin = 'Echinodorus grisebachii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Echinodorus amazonicus' from species s where s.latin = 'Echinodorus grisebachii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Echinodorus tenellus' from species s where s.latin = 'Helanthium tenellum';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Colisa lalia' from species s where s.latin = 'Trichogaster lalius';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Colisa chuna' from species s where s.latin = 'Trichogaster chuna';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Trichogaster trichopterus' from species s where s.latin = 'Trichopodus trichopterus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Trichogaster leeri' from species s where s.latin = 'Trichopodus leerii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Trichogaster microlepis' from species s where s.latin = 'Trichopodus microlepis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius tetrazona' from species s where s.latin = 'Puntigrus tetrazona';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Barbus tetrazona' from species s where s.latin = 'Puntigrus tetrazona';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius conchonius' from species s where s.latin = 'Pethia conchonius';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius nigrofasciatus' from species s where s.latin = 'Pethia nigrofasciata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius padamya' from species s where s.latin = 'Pethia padamya';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius cumingii' from species s where s.latin = 'Pethia cumingii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius semifasciolatus' from species s where s.latin = 'Barbodes semifasciolatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius oligolepis' from species s where s.latin = 'Oliotius oligolepis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius denisonii' from species s where s.latin = 'Sahyadria denisonii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Puntius filamentosus' from species s where s.latin = 'Dawkinsia filamentosa';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Labeo bicolor' from species s where s.latin = 'Epalzeorhynchos bicolor';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Crossocheilus siamensis' from species s where s.latin = 'Crossocheilus oblongus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Botia macracanthus' from species s where s.latin = 'Chromobotia macracanthus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Botia sidthimunki' from species s where s.latin = 'Ambastaia sidthimunki';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Botia modesta' from species s where s.latin = 'Yasuhikotakia modesta';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Acanthophthalmus kuhlii' from species s where s.latin = 'Pangio kuhlii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Papiliochromis ramirezi' from species s where s.latin = 'Mikrogeophagus ramirezi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Apistogramma ramirezi' from species s where s.latin = 'Mikrogeophagus ramirezi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Aequidens pulcher' from species s where s.latin = 'Andinoacara pulcher';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Aequidens curviceps' from species s where s.latin = 'Laetacara curviceps';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Aequidens maronii' from species s where s.latin = 'Cleithracara maronii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma nigrofasciatum' from species s where s.latin = 'Amatitlania nigrofasciata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Archocentrus nigrofasciatus' from species s where s.latin = 'Amatitlania nigrofasciata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma meeki' from species s where s.latin = 'Thorichthys meeki';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma octofasciatum' from species s where s.latin = 'Rocio octofasciata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma severum' from species s where s.latin = 'Heros severus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma cyanoguttatum' from species s where s.latin = 'Herichthys cyanoguttatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma citrinellum' from species s where s.latin = 'Amphilophus citrinellus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cichlasoma nicaraguense' from species s where s.latin = 'Hypsophrys nicaraguensis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Pseudotropheus estherae' from species s where s.latin = 'Maylandia estherae';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Pseudotropheus zebra' from species s where s.latin = 'Maylandia zebra';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Metriaclima zebra' from species s where s.latin = 'Maylandia zebra';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Pseudotropheus saulosi' from species s where s.latin = 'Chindongo saulosi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Etroplus maculatus' from species s where s.latin = 'Pseudetroplus maculatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Haplochromis nyererei' from species s where s.latin = 'Pundamilia nyererei';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Symphysodon haraldi' from species s where s.latin = 'Symphysodon aequifasciatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Hyphessobrycon callistus' from species s where s.latin = 'Hyphessobrycon eques';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Hyphessobrycon serpae' from species s where s.latin = 'Hyphessobrycon eques';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Megalamphodus sweglesi' from species s where s.latin = 'Hyphessobrycon sweglesi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Megalamphodus megalopterus' from species s where s.latin = 'Hyphessobrycon megalopterus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Hemigrammus gracilis' from species s where s.latin = 'Hemigrammus erythrozonus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Pristella riddlei' from species s where s.latin = 'Pristella maxillaris';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Glyptoperichthys gibbiceps' from species s where s.latin = 'Pterygoplichthys gibbiceps';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Liposarcus pardalis' from species s where s.latin = 'Pterygoplichthys pardalis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Sturisoma panamense' from species s where s.latin = 'Sturisomatichthys panamensis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Poecilia sp. ''Endler''' from species s where s.latin = 'Poecilia wingei';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Mollienesia sphenops' from species s where s.latin = 'Poecilia sphenops';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Mollienesia latipinna' from species s where s.latin = 'Poecilia latipinna';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Mollienesia velifera' from species s where s.latin = 'Poecilia velifera';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Lebistes reticulatus' from species s where s.latin = 'Poecilia reticulata';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Aphyosemion rachovii' from species s where s.latin = 'Nothobranchius rachovii';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Aphyosemion gardneri' from species s where s.latin = 'Fundulopanchax gardneri';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Telmatherina ladigesi' from species s where s.latin = 'Marosatherina ladigesi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Tetraodon nigroviridis' from species s where s.latin = 'Dichotomyctere nigroviridis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Tetraodon travancoricus' from species s where s.latin = 'Carinotetraodon travancoricus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Chanda ranga' from species s where s.latin = 'Parambassis ranga';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Rasbora vaterifloris' from species s where s.latin = 'Rasboroides vaterifloris';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Microrasbora kubotai' from species s where s.latin = 'Microdevario kubotai';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Badis badis bengalensis' from species s where s.latin = 'Dario dario';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Melanotaenia sp. ''Neon''' from species s where s.latin = 'Melanotaenia praecox';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Hypnum dubyanum' from species s where s.latin = 'Vesicularia dubyana';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Elodea densa' from species s where s.latin = 'Egeria densa';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Vallisneria gigantea' from species s where s.latin = 'Vallisneria americana';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cryptocoryne balansae' from species s where s.latin = 'Cryptocoryne crispatula var. balansae';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Eichhornia crassipes' from species s where s.latin = 'Pontederia crassipes';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Ambulia sessiliflora' from species s where s.latin = 'Limnophila sessiliflora';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Cladophora aegagropila' from species s where s.latin = 'Aegagropila linnaei';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Neritina natalensis' from species s where s.latin = 'Vittina natalensis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Palaemonetes paludosus' from species s where s.latin = 'Palaemon paludosus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Procambarus fallax f. virginalis' from species s where s.latin = 'Procambarus virginalis';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Helisoma duryi' from species s where s.latin = 'Planorbella duryi';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Physa acuta' from species s where s.latin = 'Physella acuta';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Clea helena' from species s where s.latin = 'Anentome helena';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Popondetta furcata' from species s where s.latin = 'Pseudomugil furcatus';
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 'Gobius eremius' from species s where s.latin = 'Chlamydogobius eremius';
commit;
