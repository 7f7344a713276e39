/*
 * Master data of tanks and equipment: tank types and filter kinds (their titles are program-text
 * numbers), the price per kWh before the program first hands one over, and a catalogue of common
 * equipment. Every catalogue entry has a key (keystr) that stays the same across databases; the
 * demonstration inventory assigns equipment by these keys.
 */

/* Tank types 1-9: program texts 5141-5149. */
insert into tank_type (tanktype_id, title_id) values (1, 5141);
insert into tank_type (tanktype_id, title_id) values (2, 5142);
insert into tank_type (tanktype_id, title_id) values (3, 5143);
insert into tank_type (tanktype_id, title_id) values (4, 5144);
insert into tank_type (tanktype_id, title_id) values (5, 5145);
insert into tank_type (tanktype_id, title_id) values (6, 5146);
insert into tank_type (tanktype_id, title_id) values (7, 5147);
insert into tank_type (tanktype_id, title_id) values (8, 5148);
insert into tank_type (tanktype_id, title_id) values (9, 5149);

/* Filter kinds 1-9: program texts 5111-5119; kind 1 is the default of new filters. */
insert into filter_type (type_id, title_id) values (1, 5111);
insert into filter_type (type_id, title_id) values (2, 5112);
insert into filter_type (type_id, title_id) values (3, 5113);
insert into filter_type (type_id, title_id) values (4, 5114);
insert into filter_type (type_id, title_id) values (5, 5115);
insert into filter_type (type_id, title_id) values (6, 5116);
insert into filter_type (type_id, title_id) values (7, 5117);
insert into filter_type (type_id, title_id) values (8, 5118);
insert into filter_type (type_id, title_id) values (9, 5119);

/* The program hands over the keeper's price at every start; this one serves until then. */
insert into power_cost (power_cost_id, cost) values (1, 13.75);
commit;

/* Manufacturers and the categories they offer (1 filter, 2 heater, 3 lamp, 4 other device). */
insert into manufacturer (manufacturer_id, title) values (1, 'EHEIM');
insert into manufacturer (manufacturer_id, title) values (2, 'JBL');
insert into manufacturer (manufacturer_id, title) values (3, 'Tetra');
insert into manufacturer (manufacturer_id, title) values (4, 'sera');
insert into manufacturer (manufacturer_id, title) values (5, 'JUWEL');
insert into manufacturer (manufacturer_id, title) values (6, 'Dennerle');
insert into manufacturer (manufacturer_id, title) values (7, 'Fluval');
insert into manufacturer (manufacturer_id, title) values (8, 'OASE');
insert into manufacturer (manufacturer_id, title) values (9, 'Hydor');
insert into manufacturer (manufacturer_id, title) values (10, 'Tunze');
insert into manufacturer (manufacturer_id, title) values (11, 'Chihiros');
insert into manufacturer (manufacturer_id, title) values (12, 'Aqua Medic');
insert into manufacturer (manufacturer_id, title) values (13, 'Sicce');
insert into manufacturer (manufacturer_id, title) values (14, 'Hobby');
alter sequence gen_manufacturer_id restart with 14;
insert into manufacturer_intersect (manufacturer_id, cat_id) values (1, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (1, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (1, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (1, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (2, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (2, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (2, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (2, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (3, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (3, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (3, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (4, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (4, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (4, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (5, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (5, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (5, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (6, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (6, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (6, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (6, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (7, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (7, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (7, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (8, 1);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (9, 2);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (9, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (10, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (11, 3);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (12, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (13, 4);
insert into manufacturer_intersect (manufacturer_id, cat_id) values (14, 1);
commit;

/* Filters: title, kind, comment, circulation (l/h), maker, largest tank (l), key, own volume (l), watts. */
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM classic 150 (2211)', 2, 'Außenfilter mit Filterschwämmen, Pumpe bis 300 l/h', 300, 1, 150, 'FLT-EHEIM-2211', 1.3, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM classic 250 (2213)', 2, 'Außenfilter, Filtervolumen 3 l, der Klassiker für mittlere Becken', 440, 1, 250, 'FLT-EHEIM-2213', 3, 8);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM classic 350 (2215)', 2, 'Außenfilter, Filtervolumen 4 l', 620, 1, 350, 'FLT-EHEIM-2215', 4, 15);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM classic 600 (2217)', 2, 'Außenfilter für große Becken, Filtervolumen 6 l', 1000, 1, 600, 'FLT-EHEIM-2217', 6, 20);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM professionel 4+ 250 (2271)', 2, 'Außenfilter mit Körben und Vorfilter', 950, 1, 250, 'FLT-EHEIM-2271', 4, 9);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM professionel 4+ 350 (2273)', 2, 'Außenfilter mit Körben und Vorfilter', 1050, 1, 350, 'FLT-EHEIM-2273', 6, 16);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM professionel 4+ 600 (2275)', 2, 'Außenfilter mit Körben und Vorfilter', 1250, 1, 600, 'FLT-EHEIM-2275', 7.4, 16);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM aquaball 60 (2401)', 1, 'Innenfilter mit Kugelgelenk, regelbar', 650, 1, 60, 'FLT-EHEIM-2401', 0.3, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM aquaball 130 (2402)', 1, 'Innenfilter mit zwei Filterbehältern', 650, 1, 130, 'FLT-EHEIM-2402', 0.5, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM pickup 60 (2008)', 1, 'Innenfilter für kleine Becken', 300, 1, 60, 'FLT-EHEIM-2008', 0.2, 4);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM pickup 200 (2012)', 1, 'Innenfilter mit Schaumstoffpatrone', 700, 1, 200, 'FLT-EHEIM-2012', 0.6, 6);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM liberty 130 (2041)', 3, 'Rucksackfilter zum Einhängen an der Rückwand', 700, 1, 130, 'FLT-EHEIM-2041', 1, 6);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('EHEIM skim 350 (3536)', 9, 'Oberflächenabsauger gegen Kahmhaut', 300, 1, 350, 'FLT-EHEIM-3536', null, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi e402 greenline', 2, 'Außenfilter mit Stromsparpumpe', 450, 2, 120, 'FLT-JBL-E402', 2.7, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi e702 greenline', 2, 'Außenfilter mit Stromsparpumpe', 700, 2, 200, 'FLT-JBL-E702', 4.4, 8);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi e902 greenline', 2, 'Außenfilter mit Stromsparpumpe', 900, 2, 300, 'FLT-JBL-E902', 5.6, 11);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi e1502 greenline', 2, 'Außenfilter mit Stromsparpumpe für große Becken', 1400, 2, 600, 'FLT-JBL-E1502', 8, 19);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi i60 greenline', 1, 'Innenfilter, modular erweiterbar', 360, 2, 80, 'FLT-JBL-I60', 0.3, 4);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi i100 greenline', 1, 'Innenfilter, modular erweiterbar', 720, 2, 130, 'FLT-JBL-I100', 0.5, 6);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JBL CristalProfi i200 greenline', 1, 'Innenfilter, modular erweiterbar', 1000, 2, 200, 'FLT-JBL-I200', 0.7, 9);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra EX 600 Plus', 2, 'Außenfilter mit Filterkörben', 600, 3, 120, 'FLT-TETRA-EX600', 2.4, 8);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra EX 800 Plus', 2, 'Außenfilter mit Filterkörben', 790, 3, 300, 'FLT-TETRA-EX800', 4.1, 10);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra EX 1200 Plus', 2, 'Außenfilter mit Filterkörben', 1200, 3, 500, 'FLT-TETRA-EX1200', 6, 15);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra EasyCrystal 250', 1, 'Innenfilter mit Filterpack für Nano-Becken', 250, 3, 40, 'FLT-TETRA-EC250', null, 3);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra EasyCrystal 600', 1, 'Innenfilter mit Filterpack', 600, 3, 150, 'FLT-TETRA-EC600', null, 6);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Tetra Brillant-Filter', 4, 'Schwammfilter, betrieben mit einer Luftpumpe', 100, 3, 80, 'FLT-TETRA-BRILLANT', null, 0);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('sera fil bioactive 130', 1, 'Innenfilter mit biologischem Filtermaterial', 500, 4, 130, 'FLT-SERA-FIL130', 0.6, 5);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('sera fil bioactive 250', 1, 'Innenfilter mit biologischem Filtermaterial', 800, 4, 250, 'FLT-SERA-FIL250', 1, 9);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JUWEL Bioflow M', 1, 'Innenfilter der JUWEL-Becken mit Pumpe Eccoflow 600', 600, 5, 200, 'FLT-JUWEL-BIOFLOW-M', 1.5, 6);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JUWEL Bioflow L', 1, 'Innenfilter der JUWEL-Becken mit Pumpe Eccoflow 1000', 1000, 5, 400, 'FLT-JUWEL-BIOFLOW-L', 2.6, 12);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('JUWEL Bioflow XL', 1, 'Innenfilter der JUWEL-Becken mit Pumpe Eccoflow 1500', 1500, 5, 600, 'FLT-JUWEL-BIOFLOW-XL', 3.5, 20);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval 107', 2, 'Außenfilter mit Filterkörben', 550, 7, 100, 'FLT-FLUVAL-107', 2.6, 10);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval 207', 2, 'Außenfilter mit Filterkörben', 780, 7, 200, 'FLT-FLUVAL-207', 3.6, 10);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval 307', 2, 'Außenfilter mit Filterkörben', 1150, 7, 330, 'FLT-FLUVAL-307', 5, 10);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval 407', 2, 'Außenfilter mit Filterkörben', 1450, 7, 500, 'FLT-FLUVAL-407', 6.9, 15);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval FX4', 2, 'Großer Außenfilter mit Selbstentlüftung', 2650, 7, 1000, 'FLT-FLUVAL-FX4', 17, 30);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Fluval FX6', 2, 'Großer Außenfilter mit Selbstentlüftung', 3500, 7, 1500, 'FLT-FLUVAL-FX6', 20, 43);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('OASE BioMaster 250', 2, 'Außenfilter mit Vorfiltermodul', 1000, 8, 250, 'FLT-OASE-BM250', 3.5, 8);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('OASE BioMaster 350', 2, 'Außenfilter mit Vorfiltermodul', 1100, 8, 350, 'FLT-OASE-BM350', 5, 12);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('OASE BioMaster 600', 2, 'Außenfilter mit Vorfiltermodul', 1250, 8, 600, 'FLT-OASE-BM600', 7, 15);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Dennerle Nano Eckfilter', 1, 'Innenfilter für die Ecke von Nano-Becken', 180, 6, 30, 'FLT-DENNERLE-NANOECK', 0.1, 3);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Hobby Bio-Filter I', 4, 'Schwammfilter für Aufzucht- und Garnelenbecken, betrieben mit einer Luftpumpe', 100, 14, 60, 'FLT-HOBBY-BIO1', null, 0);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Hobby Bio-Filter II', 4, 'Doppelter Schwammfilter, betrieben mit einer Luftpumpe', 200, 14, 150, 'FLT-HOBBY-BIO2', null, 0);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Hamburger Mattenfilter mit Luftheber', 5, 'Filtermatte über die Beckenbreite, Luftheber an einer Luftpumpe', 300, null, 300, 'FLT-HMF-AIRLIFT', null, 0);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Bodenfilter mit Luftheber', 6, 'Filterplatten unter dem Bodengrund, Luftheber an einer Luftpumpe', 150, null, 200, 'FLT-BODEN-AIRLIFT', null, 0);
insert into filters (title_id_txt, type_id, cmt_id_txt, circulation, manufacturer_id, tank_max_value, keystr, volume, power)
values ('Technikbecken mit Rückförderpumpe', 8, 'Filterbecken unter dem Aquarium mit Kammern und Rückförderpumpe', 2000, null, 1000, 'FLT-SUMP-1000', 60, 35);

/* Heaters: title, comment, watts, maker, largest tank (l), key. */
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 25 W (3611)', 'Regelheizer mit Temperaturskala', 25, 1, 25, 'HTR-EHEIM-TC25');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 50 W (3612)', 'Regelheizer mit Temperaturskala', 50, 1, 60, 'HTR-EHEIM-TC50');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 75 W (3613)', 'Regelheizer mit Temperaturskala', 75, 1, 100, 'HTR-EHEIM-TC75');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 100 W (3614)', 'Regelheizer mit Temperaturskala', 100, 1, 150, 'HTR-EHEIM-TC100');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 150 W (3615)', 'Regelheizer mit Temperaturskala', 150, 1, 200, 'HTR-EHEIM-TC150');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 200 W (3616)', 'Regelheizer mit Temperaturskala', 200, 1, 300, 'HTR-EHEIM-TC200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 250 W (3617)', 'Regelheizer mit Temperaturskala', 250, 1, 400, 'HTR-EHEIM-TC250');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM thermocontrol 300 W (3618)', 'Regelheizer mit Temperaturskala', 300, 1, 600, 'HTR-EHEIM-TC300');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp S 25', 'Regelheizer aus Glas', 25, 2, 30, 'HTR-JBL-S25');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp S 50', 'Regelheizer aus Glas', 50, 2, 60, 'HTR-JBL-S50');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp S 100', 'Regelheizer aus Glas', 100, 2, 120, 'HTR-JBL-S100');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp S 200', 'Regelheizer aus Glas', 200, 2, 250, 'HTR-JBL-S200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp S 300', 'Regelheizer aus Glas', 300, 2, 400, 'HTR-JBL-S300');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProTemp b20', 'Bodenheizkabel mit Steuergerät', 20, 2, 100, 'HTR-JBL-B20');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 25', 'Regelheizer mit Thermostat', 25, 3, 25, 'HTR-TETRA-HT25');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 50', 'Regelheizer mit Thermostat', 50, 3, 60, 'HTR-TETRA-HT50');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 75', 'Regelheizer mit Thermostat', 75, 3, 100, 'HTR-TETRA-HT75');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 100', 'Regelheizer mit Thermostat', 100, 3, 150, 'HTR-TETRA-HT100');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 200', 'Regelheizer mit Thermostat', 200, 3, 225, 'HTR-TETRA-HT200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra HT 300', 'Regelheizer mit Thermostat', 300, 3, 300, 'HTR-TETRA-HT300');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval E 100', 'Elektronischer Regelheizer mit Anzeige', 100, 7, 120, 'HTR-FLUVAL-E100');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval E 200', 'Elektronischer Regelheizer mit Anzeige', 200, 7, 250, 'HTR-FLUVAL-E200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval E 300', 'Elektronischer Regelheizer mit Anzeige', 300, 7, 400, 'HTR-FLUVAL-E300');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL AutomaticHeater 50 W', 'Regelheizer für den Bioflow-Filter der JUWEL-Becken', 50, 5, 80, 'HTR-JUWEL-AH50');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL AutomaticHeater 100 W', 'Regelheizer für den Bioflow-Filter der JUWEL-Becken', 100, 5, 180, 'HTR-JUWEL-AH100');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL AutomaticHeater 200 W', 'Regelheizer für den Bioflow-Filter der JUWEL-Becken', 200, 5, 300, 'HTR-JUWEL-AH200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL AutomaticHeater 300 W', 'Regelheizer für den Bioflow-Filter der JUWEL-Becken', 300, 5, 450, 'HTR-JUWEL-AH300');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle Nano Thermo 10 W', 'Flacher Heizer für Nano-Becken, fest auf 25 °C', 10, 6, 15, 'HTR-DENNERLE-NANO10');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle Nano Thermo 25 W', 'Flacher Heizer für Nano-Becken, fest auf 25 °C', 25, 6, 40, 'HTR-DENNERLE-NANO25');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Hydor ETH 200', 'Durchlaufheizer für den Schlauch des Außenfilters', 200, 9, 300, 'HTR-HYDOR-ETH200');
insert into heater (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Hydor ETH 300', 'Durchlaufheizer für den Schlauch des Außenfilters', 300, 9, 500, 'HTR-HYDOR-ETH300');

/* Lamps: title, comment, watts, maker, largest tank (l), key. */
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL LED SOLAR NATUR 22 W', 'LED-Leuchtbalken 438 mm, Tageslicht', 22, 2, 80, 'LMP-JBL-SN22');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL LED SOLAR NATUR 37 W', 'LED-Leuchtbalken 742 mm, Tageslicht', 37, 2, 200, 'LMP-JBL-SN37');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL LED SOLAR NATUR 44 W', 'LED-Leuchtbalken 895 mm, Tageslicht', 44, 2, 250, 'LMP-JBL-SN44');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL LED SOLAR NATUR 57 W', 'LED-Leuchtbalken 1149 mm, Tageslicht', 57, 2, 400, 'LMP-JBL-SN57');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HeliaLux Spectrum 600', 'LED-Leuchte mit Steuerung, 60 cm', 29, 5, 120, 'LMP-JUWEL-HLS600');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HeliaLux Spectrum 800', 'LED-Leuchte mit Steuerung, 80 cm', 40, 5, 200, 'LMP-JUWEL-HLS800');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HeliaLux Spectrum 1000', 'LED-Leuchte mit Steuerung, 100 cm', 50, 5, 300, 'LMP-JUWEL-HLS1000');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HeliaLux Spectrum 1200', 'LED-Leuchte mit Steuerung, 120 cm', 59, 5, 450, 'LMP-JUWEL-HLS1200');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HighLite Day T5 24 W', 'Leuchtstoffröhre T5, 549 mm, Tageslicht', 24, 5, 100, 'LMP-JUWEL-T5-24');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HighLite Day T5 35 W', 'Leuchtstoffröhre T5, 742 mm, Tageslicht', 35, 5, 200, 'LMP-JUWEL-T5-35');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HighLite Day T5 45 W', 'Leuchtstoffröhre T5, 895 mm, Tageslicht', 45, 5, 300, 'LMP-JUWEL-T5-45');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JUWEL HighLite Day T5 54 W', 'Leuchtstoffröhre T5, 1047 mm, Tageslicht', 54, 5, 450, 'LMP-JUWEL-T5-54');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval Plant 3.0 22 W', 'LED-Leuchte für Pflanzenbecken, 61-85 cm, per App steuerbar', 22, 7, 120, 'LMP-FLUVAL-PLANT22');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval Plant 3.0 32 W', 'LED-Leuchte für Pflanzenbecken, 76-106 cm, per App steuerbar', 32, 7, 200, 'LMP-FLUVAL-PLANT32');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval Plant 3.0 46 W', 'LED-Leuchte für Pflanzenbecken, 91-122 cm, per App steuerbar', 46, 7, 300, 'LMP-FLUVAL-PLANT46');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Fluval Plant 3.0 59 W', 'LED-Leuchte für Pflanzenbecken, 115-145 cm, per App steuerbar', 59, 7, 450, 'LMP-FLUVAL-PLANT59');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Chihiros WRGB II 60', 'RGB-LED-Leuchte für Aquascapes, 60 cm', 56, 11, 150, 'LMP-CHIHIROS-WRGB60');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Chihiros WRGB II 90', 'RGB-LED-Leuchte für Aquascapes, 90 cm', 94, 11, 300, 'LMP-CHIHIROS-WRGB90');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Chihiros A II 601', 'Flache LED-Leuchte, 60 cm', 29, 11, 100, 'LMP-CHIHIROS-A601');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle Nano Power LED 5.0', 'LED-Klemmleuchte für Nano-Becken', 5, 6, 30, 'LMP-DENNERLE-NANO5');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle Nano Power LED XL', 'LED-Klemmleuchte für Nano-Becken', 10, 6, 60, 'LMP-DENNERLE-NANOXL');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM classicLED daylight 60 cm', 'LED-Leuchtbalken, Tageslicht', 9, 1, 100, 'LMP-EHEIM-CLED60');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM classicLED daylight 80 cm', 'LED-Leuchtbalken, Tageslicht', 12, 1, 180, 'LMP-EHEIM-CLED80');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM powerLED+ fresh plants 74 cm', 'LED-Leuchtbalken für Pflanzenbecken', 20, 1, 200, 'LMP-EHEIM-PLED74');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM powerLED+ fresh plants 105 cm', 'LED-Leuchtbalken für Pflanzenbecken', 32, 1, 350, 'LMP-EHEIM-PLED105');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('sera LED X-Change Tube 520 daylight sunrise', 'LED-Röhre als Ersatz für T8- und T5-Röhren, 520 mm', 10, 4, 80, 'LMP-SERA-LED520');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('sera LED X-Change Tube 820 daylight sunrise', 'LED-Röhre als Ersatz für T8- und T5-Röhren, 820 mm', 16, 4, 200, 'LMP-SERA-LED820');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Leuchtstoffröhre T8 18 W', 'Röhre 590 mm, ältere Abdeckungen', 18, null, 80, 'LMP-T8-18');
insert into lamp (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Leuchtstoffröhre T8 30 W', 'Röhre 895 mm, ältere Abdeckungen', 30, null, 200, 'LMP-T8-30');

/* Other devices: title, comment, watts, maker, largest tank (l), key. */
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM air pump 100 (3701)', 'Membranpumpe, 100 l/h Luft', 2, 1, 100, 'MSC-EHEIM-AIR100');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM air pump 200 (3702)', 'Membranpumpe, 200 l/h Luft', 3, 1, 200, 'MSC-EHEIM-AIR200');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM air pump 400 (3704)', 'Membranpumpe, 400 l/h Luft, zwei Ausgänge', 4, 1, 400, 'MSC-EHEIM-AIR400');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProSilent a100', 'Leise Membranpumpe', 1.6, 2, 100, 'MSC-JBL-A100');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProSilent a200', 'Leise Membranpumpe', 2.6, 2, 200, 'MSC-JBL-A200');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProSilent a300', 'Leise Membranpumpe, zwei Ausgänge', 3.2, 2, 400, 'MSC-JBL-A300');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra APS 50', 'Membranpumpe', 1.6, 3, 60, 'MSC-TETRA-APS50');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra APS 100', 'Membranpumpe', 2.5, 3, 120, 'MSC-TETRA-APS100');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra APS 150', 'Membranpumpe, zwei Ausgänge', 3, 3, 200, 'MSC-TETRA-APS150');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tetra APS 300', 'Membranpumpe, zwei Ausgänge', 4.5, 3, 400, 'MSC-TETRA-APS300');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('sera air 110 plus', 'Membranpumpe', 2.5, 4, 110, 'MSC-SERA-AIR110');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('sera air 275 R plus', 'Membranpumpe, regelbar', 3.5, 4, 300, 'MSC-SERA-AIR275');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('sera air 550 R plus', 'Membranpumpe, regelbar, zwei Ausgänge', 5, 4, 600, 'MSC-SERA-AIR550');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM reeflexUV 350', 'UV-C-Klärer gegen Schwebealgen', 7, 1, 350, 'MSC-EHEIM-UV350');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM reeflexUV 500', 'UV-C-Klärer gegen Schwebealgen', 9, 1, 500, 'MSC-EHEIM-UV500');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM reeflexUV 800', 'UV-C-Klärer gegen Schwebealgen', 11, 1, 800, 'MSC-EHEIM-UV800');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProCristal UV-C Compact plus 5 W', 'UV-C-Klärer für den Filterschlauch', 5, 2, 250, 'MSC-JBL-UVC5');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProCristal UV-C Compact plus 11 W', 'UV-C-Klärer für den Filterschlauch', 11, 2, 500, 'MSC-JBL-UVC11');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProCristal UV-C Compact plus 18 W', 'UV-C-Klärer für den Filterschlauch', 18, 2, 1000, 'MSC-JBL-UVC18');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM compactON 300', 'Universalpumpe, regelbar bis 300 l/h', 5, 1, 100, 'MSC-EHEIM-CON300');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM compactON 600', 'Universalpumpe, regelbar bis 600 l/h', 8, 1, 200, 'MSC-EHEIM-CON600');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM compactON 1000', 'Universalpumpe, regelbar bis 1000 l/h', 13, 1, 400, 'MSC-EHEIM-CON1000');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tunze Turbelle nanostream 6015', 'Strömungspumpe, 1800 l/h', 4.5, 10, 200, 'MSC-TUNZE-6015');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tunze Turbelle nanostream 6025', 'Strömungspumpe, 2500 l/h', 6, 10, 300, 'MSC-TUNZE-6025');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Tunze Osmolator 3155', 'Automatische Nachfüllanlage für verdunstetes Wasser', 5, 10, null, 'MSC-TUNZE-3155');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Hydor Koralia nano 900', 'Strömungspumpe mit Magnethalter', 4, 9, 150, 'MSC-HYDOR-KNANO900');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Hydor Koralia 1600', 'Strömungspumpe mit Magnethalter', 6, 9, 300, 'MSC-HYDOR-K1600');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Sicce Syncra SILENT 1.0', 'Leise Universalpumpe, 950 l/h', 14, 13, null, 'MSC-SICCE-SYNCRA1');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle CO2 Magnetventil', 'Nachtabschaltung der CO2-Düngung über eine Zeitschaltuhr', 2.5, 6, null, 'MSC-DENNERLE-CO2MV');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL ProFlora CO2 Magnetventil', 'Nachtabschaltung der CO2-Düngung über eine Zeitschaltuhr', 3, 2, null, 'MSC-JBL-CO2MV');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('JBL Cooler 200', 'Lüfter zur Kühlung im Sommer', 5, 2, 200, 'MSC-JBL-COOLER200');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Aqua Medic Titan 150', 'Durchlaufkühler mit Kompressor', 230, 12, 1000, 'MSC-AQUAMEDIC-TITAN150');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('EHEIM LEDcontrol+', 'Steuergerät für LED-Leuchten mit Tagesablauf', 1, 1, null, 'MSC-EHEIM-LEDCONTROL');
insert into miscellaneous (title_id_txt, cmt_id_txt, power, manufacturer_id, tank_max_value, keystr)
values ('Dennerle Zeitschaltuhr digital', 'Digitale Zeitschaltuhr für Licht und CO2', 0.5, 6, null, 'MSC-DENNERLE-TIMER');
commit;
