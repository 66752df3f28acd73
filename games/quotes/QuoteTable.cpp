// The built-in quotations of the famous quotes activity, numbered 1 to 42 in this order.

#include "QuoteTable.h"

// Quote n of the game is entry n - 1. Each word text starts and ends with "*", so splitting on "*"
// gives an empty first part, the words from index 1 on, and an empty last part. The count text
// tells SplitQuote how many boxes to fill:
// "*My*courage*always*rises*at*every*attempt*to*intimidate*me.*" holds 10 words and carries "10".
// The longest entry, quote 7 with 42 words, stays within the 101 boxes SplitQuote fills. boxLayout
// places the first line higher for quotes 7, 16 and 35 in Two Panels, and gives quote 42 wider
// boxes.
const std::array<QuoteEntry, 42> QuoteTable { {
    { "*Let*me*not*to*the*marriage*of*true*minds*Admit*impediments.*Love*is*not*love*Which*alters*"
      "when*it*alteration*finds,*Or*bends*with*the*remover*to*remove.*",
        "28", "William Shakespeare" },
    { "*Optimism*is*the*faith*that*leads*to*achievement.*Nothing*can*be*done*without*hope*and*"
      "confidence.*",
        "16", "Helen Keller" },
    { "*Early*to*bed*and*early*to*rise,*makes*a*man*healthy,*wealthy,*and*wise.*", "14",
        "Benjamin Franklin" },
    { "*My*courage*always*rises*at*every*attempt*to*intimidate*me.*", "10", "Jane Austen" },
    { "*Climb*the*mountains*and*get*their*good*tidings.*Nature's*peace*will*flow*into*you*as*"
      "sunshine*flows*into*trees.*",
        "19", "John Muir" },
    { "*Write*it*on*your*heart*that*every*day*is*the*best*day*in*the*year.*", "15",
        "Ralph Waldo Emerson" },
    { "*For*happily*the*Government*of*the*United*States,*which*gives*to*bigotry*no*sanction,*to*"
      "persecution*no*assistance,*requires*only*that*they*who*live*under*its*protection*should*"
      "demean*themselves*as*good*citizens,*in*giving*it*on*all*occasions*their*effectual*"
      "support.*",
        "42", "George Washington" },
    { "*Nothing*great*was*ever*achieved*without*enthusiasm.*", "7", "Ralph Waldo Emerson" },
    { "*Only*that*day*dawns*to*which*we*are*awake.*There*is*more*day*to*dawn.*The*sun*is*but*a*"
      "morning*star.*",
        "22", "Henry David Thoreau" },
    { "*To*travel*hopefully*is*a*better*thing*than*to*arrive,*and*the*true*success*is*to*"
      "labour.*",
        "17", "Robert Louis Stevenson" },
    { "*Long,*long*afterward,*in*an*oak*I*found*the*arrow,*still*unbroke;*And*the*song,*from*"
      "beginning*to*end,*I*found*again*in*the*heart*of*a*friend.*",
        "28", "Henry Wadsworth Longfellow" },
    { "*Blessed*is*he*who*has*found*his*work;*let*him*ask*no*other*blessedness.*", "14",
        "Thomas Carlyle" },
    { "*Although*the*world*is*full*of*suffering,*it*is*full*also*of*the*overcoming*of*it.*", "16",
        "Helen Keller" },
    { "*The*world*is*so*full*of*a*number*of*things,*I'm*sure*we*should*all*be*as*happy*as*"
      "kings.*",
        "20", "Robert Louis Stevenson" },
    { "*Labour*to*keep*alive*in*your*breast*that*little*spark*of*celestial*fire*called*"
      "conscience.*",
        "15", "George Washington" },
    { "*Four*score*and*seven*years*ago*our*fathers*brought*forth*on*this*continent,*a*new*"
      "nation,*conceived*in*Liberty,*and*dedicated*to*the*proposition*that*all*men*are*created*"
      "equal.*",
        "30", "Abraham Lincoln" },
    { "*Always*do*right.*This*will*gratify*some*people*and*astonish*the*rest.*", "12",
        "Mark Twain" },
    { "*Better*is*a*little*with*righteousness*than*great*revenues*without*right.*", "11",
        "Proverbs 16:8 (KJV)" },
    { "*He*that*is*slow*to*anger*is*better*than*the*mighty;*and*he*that*ruleth*his*spirit*than*"
      "he*that*taketh*a*city.*",
        "23", "Proverbs 16:32 (KJV)" },
    { "*We*are*not*enemies,*but*friends.*We*must*not*be*enemies.*", "11", "Abraham Lincoln" },
    { "*Great*works*are*performed,*not*by*strength,*but*by*perseverance.*", "10",
        "Samuel Johnson" },
    { "*Nothing*can*bring*you*peace*but*yourself.*Nothing*can*bring*you*peace*but*the*triumph*"
      "of*principles.*",
        "17", "Ralph Waldo Emerson" },
    { "*What*you*do*not*want*done*to*yourself,*do*not*do*to*others.*", "13", "Confucius" },
    { "*I'm*not*afraid*of*storms,*for*I'm*learning*how*to*sail*my*ship.*", "13",
        "Louisa May Alcott" },
    { "*It*matters*not*how*strait*the*gate,*How*charged*with*punishments*the*scroll,*I*am*the*"
      "master*of*my*fate,*I*am*the*captain*of*my*soul.*",
        "27", "William Ernest Henley" },
    { "*We*shall*nobly*save,*or*meanly*lose,*the*last*best*hope*of*earth.*", "13",
        "Abraham Lincoln" },
    { "*We*will*walk*on*our*own*feet;*we*will*work*with*our*own*hands;*we*will*speak*our*own*"
      "minds.*",
        "20", "Ralph Waldo Emerson" },
    { "*There*is*nothing*either*good*or*bad,*but*thinking*makes*it*so.*", "12",
        "William Shakespeare" },
    { "*They*also*serve*who*only*stand*and*wait.*", "8", "John Milton" },
    { "*Determine*never*to*be*idle.*No*person*will*have*occasion*to*complain*of*the*want*of*"
      "time*who*never*loses*any.*",
        "21", "Thomas Jefferson" },
    { "*Content*makes*poor*men*rich;*discontent*makes*rich*men*poor.*", "10", "Benjamin Franklin" },
    { "*What*the*superior*man*seeks,*is*in*himself.*What*the*mean*man*seeks,*is*in*others.*", "16",
        "Confucius" },
    { "*Resolution.*Resolve*to*perform*what*you*ought;*perform*without*fail*what*you*resolve.*",
        "13", "Benjamin Franklin" },
    { "*I*will*honour*Christmas*in*my*heart,*and*try*to*keep*it*all*the*year.*", "15",
        "Charles Dickens" },
    { "*It*is*not*the*critic*who*counts;*not*the*man*who*points*out*how*the*strong*man*"
      "stumbles,*or*where*the*doer*of*deeds*could*have*done*them*better.*",
        "29", "Theodore Roosevelt" },
    { "*Rather*than*love,*than*money,*than*fame,*give*me*truth.*", "10", "Henry David Thoreau" },
    { "*It*is*wonderful*how*much*may*be*done*if*we*are*always*doing.*", "13", "Thomas Jefferson" },
    { "*Hope*springs*eternal*in*the*human*breast.*", "7", "Alexander Pope" },
    { "*If*there*is*no*struggle,*there*is*no*progress.*", "9", "Frederick Douglass" },
    { "*Be*ashamed*to*die*until*you*have*won*some*victory*for*humanity.*", "12", "Horace Mann" },
    { "*The*God*who*gave*us*life,*gave*us*liberty*at*the*same*time.*", "13", "Thomas Jefferson" },
    { "*A*thing*of*beauty*is*a*joy*for*ever:*Its*loveliness*increases;*it*will*never*Pass*into*"
      "nothingness.*",
        "18", "John Keats" },
} };
